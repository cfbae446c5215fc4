// Placeholder until the command engine lands.
#include "engine/surface_events.h"

#include "program/program.h"

namespace tav::frmMain {

void pic1_MouseDown(Program&, int, int, float, float) {}
void pic1_MouseMove(Program&, int, int, float, float) {}
void pic1_KeyDown(Program&, int, int) {}
void pic1_KeyUp(Program&, int, int) {}
void pic1_KeyPress(Program&, int&) {}

}  // namespace tav::frmMain
