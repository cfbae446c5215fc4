// The drawing database at its limits: filling the whole entity table through the append
// helper, undoing and redoing the largest Move the table allows, and emptying the journal for a
// new drawing.
#include <benchmark/benchmark.h>

#include <vector>

#include "database/entity_store.h"
#include "database/journal.h"
#include "mainwindow/undo_redo_menu.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr int kTableEntities = kLastEntitySlot;  // slots 1..60000
// The largest Move: 29,999 lines and a copy of each fill the table but for its last slots.
constexpr int kLargestMove = 29999;

void setLine(Program& p, int n) {
  p.ptX[1] = static_cast<float>(n);
  p.ptY[1] = 0.0f;
  p.ptX[2] = static_cast<float>(n);
  p.ptY[2] = 100.0f;
}

// 60000 lines, one group each, as the Line command stores them: time per entity.
void BM_Append60000Lines(benchmark::State& state) {
  test::TestProgram t;
  Program& p = t.p();
  for (auto _ : state) {
    state.PauseTiming();
    p.entCount = 1;
    EmptyJournal(p);
    state.ResumeTiming();
    for (int n = 1; n <= kTableEntities; ++n) {
      setLine(p, n);
      AppendEntity(p, StoreLineEntity);
    }
    benchmark::DoNotOptimize(p.entCount);
  }
  if (p.entCount != kTableEntities + 1) state.SkipWithError("the table did not take 60000 lines");
  state.counters["per_entity"] = benchmark::Counter(static_cast<double>(kTableEntities),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}
BENCHMARK(BM_Append60000Lines)->Unit(benchmark::kMillisecond);

// A Move of 29,999 lines, as the edit writes it: the copies appended "on", then the originals
// set "out", all in one group of 59,998 records. `timed` is the click that is measured, Undo
// or Redo; the other one, untimed, puts the drawing back, so every iteration inverts the whole
// Move. The ring has wrapped, so each click scans all of it. The time includes the full redraw
// that ends each click.
void undoRedoOfTheLargestMove(benchmark::State& state, void (*timed)(Program&), void (*untimed)(Program&)) {
  test::TestProgram t;
  Program& p = t.p();
  std::vector<int> originals;
  for (int n = 1; n <= kLargestMove; ++n) {
    setLine(p, n);
    originals.push_back(p.entCount);
    AppendEntity(p, StoreLineEntity, GroupClose::KeepOpen);
  }
  CloseJournalGroup(p);
  for (int n = 1; n <= kLargestMove; ++n) {
    setLine(p, n + 100);
    AppendEntity(p, StoreLineEntity, GroupClose::KeepOpen);
  }
  for (int e : originals) {
    p.entStatus[e] = Status::Out;
    AppendJournalRecord(p, e, Status::Out);
  }
  CloseJournalGroup(p);
  const int firstCopy = kLargestMove + 1, lastCopy = 2 * kLargestMove;
  const auto moved = [&] { return p.entStatus[1] == Status::Out && p.entStatus[lastCopy] == Status::On; };
  const auto undone = [&] { return p.entStatus[1] == Status::On && p.entStatus[firstCopy] == Status::Out; };
  // Undo first when Redo is timed: Redo needs an undo to take back. Three rounds then wrap the
  // ring, as it is after some work on such a drawing.
  if (timed == frmMain::redu_Click) frmMain::undu_Click(p);
  for (int round = 0; round < 3; ++round) timed(p), untimed(p);
  const long long firstGroup = p.undoGroupNo;
  for (auto _ : state) {
    timed(p);
    state.PauseTiming();
    untimed(p);
    state.ResumeTiming();
  }
  // Each click that does its work records one group; a refused one leaves the statuses as they
  // were.
  const bool back = timed == frmMain::redu_Click ? undone() : moved();
  if (p.undoGroupNo != firstGroup + 2 * static_cast<long long>(state.iterations()) || !back || !p.undoWrapped)
    state.SkipWithError("undo and redo did not invert the whole Move every time");
  state.counters["records"] = 2.0 * kLargestMove;
}
void BM_UndoOfTheLargestMove(benchmark::State& state) {
  undoRedoOfTheLargestMove(state, frmMain::undu_Click, frmMain::redu_Click);
}
void BM_RedoOfTheLargestMove(benchmark::State& state) {
  undoRedoOfTheLargestMove(state, frmMain::redu_Click, frmMain::undu_Click);
}
BENCHMARK(BM_UndoOfTheLargestMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedoOfTheLargestMove)->Unit(benchmark::kMillisecond);

// Emptying the journal for a new drawing after the drawing wrote `range(0)` records: a few, the
// largest Move with its Undo and Redo, and more than the ring holds (the whole ring to clear).
// The records are written once; each iteration gives the journal back the two counters that
// say how far they reach, so that it clears them again, in memory as a drawing's records are.
void BM_EmptyJournal(benchmark::State& state) {
  test::TestProgram t;
  Program& p = t.p();
  for (long n = 0; n < state.range(0); ++n) AppendJournalRecord(p, 1 + int(n % kTableEntities), Status::On);
  CloseJournalGroup(p);
  const int next = p.undoNext;
  const bool wrapped = p.undoWrapped;
  for (auto _ : state) {
    p.undoNext = next, p.undoWrapped = wrapped;
    EmptyJournal(p);
    benchmark::DoNotOptimize(p.undoEnt.data());
  }
  if (p.undoNext != 0 || p.undoEnt[0] != 0) state.SkipWithError("the journal was not emptied");
}
BENCHMARK(BM_EmptyJournal)->Arg(10)->Arg(6 * kLargestMove)->Arg(kJournalRing + 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tav
