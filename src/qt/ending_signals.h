#pragma once
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tav {

// The signals that end a program from outside: SIGTERM (a system's shutdown, a session manager
// giving up), SIGHUP (the terminal it runs in closed) and SIGINT (Ctrl+C). They are taken in the
// event loop: the handler only writes the signal's number into a pipe, which a socket notifier
// watches, so that what is done about the signal runs as any other event does, never inside the
// handler. One at a time: the handlers belong to the whole process.
class EndingSignals : public QObject {
 public:
  explicit EndingSignals(std::function<void(int signal)> arrived);
  ~EndingSignals() override;
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

  // Ends the process with the signal's own status, as if it had never been caught: the default
  // action is restored and the signal raised again.
  [[noreturn]] static void EndWith(int signal);

 private:
  std::function<void(int)> arrived_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tav
