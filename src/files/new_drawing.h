#pragma once

namespace tav {

struct Program;

// Replaces the drawing by an empty, unnamed one: the function in progress ends and lastFunc
// is current at step 0 (EndFunctionForNewDrawing), the surface and the backdrop are cleared,
// entCount is 1 and the drawing counts as saved, the journal is emptied (no record of the old drawing can
// act on the slots the new one reuses), the 16 start layers are rebuilt and listed, every
// associate name is "??????", the name is "untitled.zkd", the drawing is not moved (no offset)
// and the caption is rebuilt; a save dialog set up for the old drawing goes away
// (DrawingReplaced). Settings, libraries and the view stay.
void NewDrawing(Program& p);

}  // namespace tav
