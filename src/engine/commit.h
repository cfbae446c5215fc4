#pragma once
#include "database/entity_store.h"

namespace tav {

struct Program;

// The sequences every drawing command follows.
//
// Commit, when the last point of a figure arrives:
//   SetCommitPen -> the command fills its registers -> CommitEntity (backdrop restored, figure
//   drawn, entity stored and journalled, backdrop retaken) -> the command's own step change ->
//   SetPreviewPen.
// Rubber band, on each mouse move after the first point:
//   StartRubberBand (false before the first point: draw nothing) -> the trial figure drawn in
//   the preview pen that is set. A preview stores nothing and never writes the backdrop.

// The pen of a new figure: the current line style in the colour of the style swatch setts.
void SetCommitPen(Program& p);

// The pen of a new dimension or leader: solid whatever the line style, in the colour of the
// style swatch.
void SetDimensionPen(Program& p);

// The pen rubber bands and selected entities are drawn in: white, dotted.
void SetPreviewPen(Program& p);

// Draws the figure with `draw` over the restored backdrop, appends the entity through `store`
// (journalled "on", group closed unless asked otherwise, layer marked used, entCount raised)
// and makes the figure part of the backdrop. With the table full nothing is drawn or stored,
// the entry line shows the memory message, and the result is false; an entity the append
// refuses otherwise is wiped from the surface, and the result is false.
bool CommitEntity(Program& p, void (*draw)(Program&), void (*store)(Program&),
                  GroupClose close = GroupClose::Close);

// Rubber-band start: false while no point has been given (stepNo below 1); otherwise puts the
// backdrop back onto the surface, erasing the previous trial figure, and returns true.
bool StartRubberBand(Program& p);

}  // namespace tav
