#pragma once
#include "test_program.h"

namespace tav::test {

// Brings a test program back to what a newly built one is before Form_Load, keeping its
// memory: every fake as built (no files, settings, printed pages or canvas log), every window
// as built (mended in place, see form_restore.h), every register, setting and library at its
// start value, and the entity slots
// 0..slotsUsed-1 emptied. The caller says how far the drawing reached (the highest entCount it
// had, plus one for the slot a refused append or a preview writes): the slots past that were
// never written and are still empty. The hatch fill's work tables are emptied only when a fill
// ran. Form_Load is the caller's, as after building a program.
void ResetToStart(TestProgram& t, int slotsUsed);

}  // namespace tav::test
