#pragma once
#include "program/program.h"

namespace tav::test {

// Brings every window of the program back to its state as built, in place: only the fields and
// controls that differ from a window just built are copied, so an input that leaves a window
// alone costs a comparison and no allocation. A window whose control table no longer has the
// shape it was built with is built anew.
void RestoreForms(Program& p);

}  // namespace tav::test
