// The drawing database at its limits: filling the whole entity table through the append
// helper, and undoing and redoing the largest group the journal ring holds whole.
#include <benchmark/benchmark.h>

#include "database/entity_store.h"
#include "database/journal.h"
#include "mainwindow/undo_redo_menu.h"
#include "support/test_program.h"

namespace tav {
namespace {

constexpr int kTableEntities = kLastEntitySlot;  // slots 1..60000
constexpr int kLargestGroup = kJournalRing - 1;  // 39999 records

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
    p.entCount = p.savedEntCount = 1;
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

// One Undo and one Redo of a group of 39999 records (a Move of that many entities is twice
// that size, so this is the largest single-command group the ring inverts whole). Each Redo
// leaves the drawing as it was, so every iteration inverts the same number of records; the
// time includes the full redraw that ends each of them.
void BM_UndoRedoLargestGroup(benchmark::State& state) {
  test::TestProgram t;
  Program& p = t.p();
  for (int n = 1; n <= kLargestGroup; ++n) {
    setLine(p, n);
    AppendEntity(p, StoreLineEntity, GroupClose::KeepOpen);
  }
  CloseJournalGroup(p);
  // A refused Undo would leave every line "on" as well: make sure the pair does the work.
  frmMain::undu_Click(p);
  const bool undone = p.entStatus[1] == Status::Out && p.entStatus[kLargestGroup] == Status::Out;
  frmMain::redu_Click(p);
  if (!undone) state.SkipWithError("undo did not take the group out");
  const long long firstGroup = p.undoGroupNo;
  for (auto _ : state) {
    frmMain::undu_Click(p);
    frmMain::redu_Click(p);
    benchmark::DoNotOptimize(p.undoNext);
  }
  // Each Undo and each Redo that does its work records one group.
  if (p.undoGroupNo != firstGroup + 2 * static_cast<long long>(state.iterations()) ||
      p.entStatus[1] != Status::On || p.entStatus[kLargestGroup] != Status::On)
    state.SkipWithError("undo and redo did not invert the group every time");
}
BENCHMARK(BM_UndoRedoLargestGroup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
