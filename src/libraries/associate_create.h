#pragma once

namespace tav {

struct Program;

// "Create Associate": once a name has been typed, the click gives the reference point and every
// selected drawn entity (line to angular dimension) is copied, in slot order, into a hidden member
// of the new associate at the end of the table. The selection is shown again, the last function
// returns, and the Selection List offers the associates for placing. Members are kept out of the
// journal: Undo never takes them away. A click before the name holds the step at 1; an associate
// the table has no room for is refused whole with the memory message, leaving the selection and the
// step as they were.
void CreateAssociateStep(Program& p);

}  // namespace tav
