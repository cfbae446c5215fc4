#include "qt/print_signals.h"

#include <signal.h>

#include "qt/posix_files.h"

namespace tav {

namespace {

// The handler resets itself (SA_RESETHAND): the signal raised again, once this returns, ends the
// program as though no handler had been there.
void RemoveTemporaryAndEnd(int number) {
  posix::RemoveUnfinishedTemporary();
  raise(number);
}

}  // namespace

void EndAtSignalsLeavingNoTemporary() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndEnd;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction before {};
    if (sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(number, &action, nullptr);
  }
}

}  // namespace tav
