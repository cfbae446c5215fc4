/*
 * Keeps the pieces of the chain under way, each with the step and point registers it left.
 * AddChainPiece appends one after each store, and BeginChain clears the list. TakeUpChain walks
 * the list newest first and restores the registers of the first piece still shown; when none is
 * shown, the function falls back to step 0.
 */
#include "engine/chain.h"

#include "engine/prompts.h"
#include "program/program.h"

namespace tav {

namespace {

// A piece counts as shown when any one of its slots is "on" or "sel". Slots outside 1..entCount-1,
// or not valid, are skipped, so a piece whose slots were all undone away counts as gone.
bool shown(const Program& p, const ChainPiece& piece) {
  for (int i = piece.firstSlot, end = piece.firstSlot + piece.slotCount; i < end; ++i) {
    if (i < 1 || i >= p.entCount || !validEntitySlot(i)) continue;
    if (p.entStatus[i] == Status::On || p.entStatus[i] == Status::Sel) return true;
  }
  return false;
}

}  // namespace

void BeginChain(Program& p) { p.chainPieces.clear(); }

void AddChainPiece(Program& p, int firstSlot) {
  // For example, firstSlot 5 with entCount 5 means nothing was stored, so no piece is recorded.
  if (p.entCount <= firstSlot) return;
  p.chainPieces.push_back({.firstSlot = firstSlot,
                           .slotCount = p.entCount - firstSlot,
                           .stepNo = p.stepNo,
                           .ptX1 = p.ptX[1],
                           .ptY1 = p.ptY[1],
                           .ptX2 = p.ptX[2],
                           .ptY2 = p.ptY[2],
                           .baseX = p.ptBaseX,
                           .baseY = p.ptBaseY,
                           .curveCentreX = p.curveCentreX,
                           .curveCentreY = p.curveCentreY,
                           .curveTurn = p.curveTurn});
}

const ChainPiece* TakeUpChain(Program& p) {
  if (p.chainPieces.empty()) return nullptr;
  const ChainPiece* newest = nullptr;
  // The loop stops at the first shown piece from the back, so an older piece is taken only when
  // every later one is gone.
  for (auto piece = p.chainPieces.rbegin(); piece != p.chainPieces.rend() && !newest; ++piece)
    if (shown(p, *piece)) newest = &*piece;
  if (!newest) {
    p.stepNo = 0;
    ShowFunctionPrompt(p);
    return nullptr;
  }
  p.stepNo = newest->stepNo;
  p.ptX[1] = newest->ptX1, p.ptY[1] = newest->ptY1;
  p.ptX[2] = newest->ptX2, p.ptY[2] = newest->ptY2;
  p.ptBaseX = newest->baseX, p.ptBaseY = newest->baseY;
  p.curveCentreX = newest->curveCentreX, p.curveCentreY = newest->curveCentreY;
  p.curveTurn = newest->curveTurn;
  ShowFunctionPrompt(p);
  return newest;
}

void FollowChainAfterUndoRedo(Program& p) { TakeUpChain(p); }

}  // namespace tav
