#pragma once

namespace tav {

struct Program;

// Brings the main window's setting controls into line with the settings after they changed
// outside the menus (a drawing or DXF file was read): the settings box shows the current line
// style's caption (a style outside the table leaves the text) in the current colour and the
// text font, the drawing surface takes the text font, and the check marks of the display-unit,
// terminator, tolerance, angle and justification menus follow the settings. Nothing is
// repainted.
void ShowSettings(Program& p);
// ShowSettings, then the memory gauge is refreshed.
void SyncSettingsDisplay(Program& p);

}  // namespace tav
