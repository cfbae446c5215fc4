#pragma once
#include <string>
#include <vector>

#include "program/controls.h"
#include "program/event_registry.h"

namespace tav {

struct Program;

// Re-reads the visible drawing window, viewXMin..viewYMax, from the drawing surface's scale.
void ReadView(Program& p);

namespace frmMain {
// Start-up, once, before the window is first shown.
void Form_Load(Program& p);
// Lays out every control for the window's client area (the form's geo, in twips).
void Form_Resize(Program& p);
// The main window's handlers by control and event.
const EventTable& Events();
}  // namespace frmMain

// A click on a control of the main window (palette button, toggle, menu entry) by its control
// name ("Command1", "freecurs", "undu", ...), through the event registry. Returns false when
// the control has no click handler.
bool ClickControl(Program& p, const std::string& controlName);
// Whether a control of the main window has a click handler yet.
bool HasClickHandler(const std::string& controlName);

// The main window's menu bar: menus in order, each with its entries.
const std::vector<MenuEntry>& MainMenuBar();

}  // namespace tav
