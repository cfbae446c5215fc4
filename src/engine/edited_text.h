#pragma once

namespace tav {

struct Program;

// Text Edit's keys, acting on the text or dimension its click picked (editIndex): a character
// key or Backspace changes the working text, which the row's `text` procedure shows in the
// entity's place; Enter replaces the entity by a copy carrying the new text, the old one set
// "out", both in one journal group, so one Undo brings the old text back. Keys change nothing
// while no live text or dimension is picked or the function has no `text` procedure.
void TextEditKeyPress(Program& p, int& keyAscii);

// Text > Change Select Font ran while Text Edit has a text picked: the edit goes on with the
// text typed so far, on `copy` where the change replaced the entity under edit by it (in the
// new font); the entity under edit stays picked (selected), so that the redraw leaves its text
// to the edit. Nothing happens while no text is under edit.
void EditGoesOnAfterFontChange(Program& p, int copy);

// Text Edit ends: no entity is under edit any more, and the text picked for it is no longer
// selected.
void EndTextEdit(Program& p);

}  // namespace tav
