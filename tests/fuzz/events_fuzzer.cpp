// Turns its input into a sequence of user events on the program (see event_player.h) and then
// checks that the entity table is sound. Any crash, sanitizer finding or unsound table
// stops the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "mainwindow/main_events.h"
#include "support/event_player.h"
#include "support/start_state.h"
#include "support/table_fault.h"

namespace tav {
namespace {

[[noreturn]] void unsound(const char* what, long long slot) {
  std::fprintf(stderr, "unsound table: %s (slot %lld)\n", what, slot);
  std::abort();
}

void checkTable(const Program& p) {
  long long slot = 0;
  if (const char* fault = test::TableFault(p, slot)) unsound(fault, slot);
}

}  // namespace
}  // namespace tav

// One program for the whole run, brought back to its start state before each input: the slots
// the last input's drawing reached are emptied, and Form_Load runs as at start-up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static tav::test::TestProgram* t = new tav::test::TestProgram;
  static int reached = 1;
  tav::test::ResetToStart(*t, reached + 1);
  tav::frmMain::Form_Load(t->p());
  reached = tav::test::PlayEvents(t->p(), data, size);
  tav::checkTable(t->p());
  return 0;
}
