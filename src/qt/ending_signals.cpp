#include "qt/ending_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <cstdlib>

namespace tav {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

int pipeEnds[2] = {-1, -1};  // the handler writes into [1], the notifier reads [0]

// All a handler may safely do: one write, errno kept. A full pipe drops the byte; the ones in
// it already say the same.
void OnEndingSignal(int signal) {
  const int saved = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &number, 1);
  errno = saved;
}

}  // namespace

EndingSignals::EndingSignals(std::function<void(int)> arrived) : arrived_(std::move(arrived)) {
  if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    unsigned char number = 0;
    if (read(pipeEnds[0], &number, 1) == 1) arrived_(number);
  });
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kEndingSignals) sigaction(s, &action, nullptr);
}

EndingSignals::~EndingSignals() {
  for (int s : kEndingSignals) signal(s, SIG_DFL);
  delete notifier_;
  for (int& end : pipeEnds) {
    if (end >= 0) close(end);
    end = -1;
  }
}

void EndingSignals::EndWith(int number) {
  signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(number);
  std::_Exit(128 + number);  // a signal whose default is to go on (none of these) ends here
}

}  // namespace tav
