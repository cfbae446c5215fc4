#pragma once
#include <cstdint>

namespace tav {

struct Program;

// A chain: a function that stores a piece at each point and goes on from the last one (Line's
// segments, Curve's arcs, Multiple Lines' segments). The engine keeps the pieces of the chain
// under way, each with the registers it left for the next, so that after an Undo or Redo the
// chain goes on from the newest piece still shown, never from one that is gone.

// One piece: the entities it stored and the function's registers just after it.
struct ChainPiece {
  int firstSlot = 0, slotCount = 0;
  std::int16_t stepNo = 0;
  float ptX1 = 0, ptY1 = 0, ptX2 = 0, ptY2 = 0;  // P1 and P2
  float baseX = 0, baseY = 0;
  float curveCentreX = 0, curveCentreY = 0;
  std::int16_t curveTurn = 0;
  bool operator==(const ChainPiece&) const = default;
};

// The first point of a new chain: the pieces of the one before are forgotten.
void BeginChain(Program& p);
// The entities from `firstSlot` to entCount - 1 are the piece just stored, the newest of the
// chain, with the registers as they now stand. Nothing is recorded when nothing was stored.
void AddChainPiece(Program& p, int firstSlot);
// After an Undo or Redo: the chain goes on from its newest piece still shown ("on" or "sel"),
// with the step and registers that piece left; with none shown, the function waits for its
// first point (step 0, its prompt shown). A chain that has stored nothing is left as it is.
// Returns the piece gone on from, or null. The caller redraws.
const ChainPiece* TakeUpChain(Program& p);
// TakeUpChain as a function's afterUndoRedo procedure.
void FollowChainAfterUndoRedo(Program& p);

}  // namespace tav
