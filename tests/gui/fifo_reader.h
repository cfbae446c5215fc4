#pragma once
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>

namespace tav::test {

// The other end of a fifo, opened before any writer, so that a writer's open goes through at
// once: a thread reads what comes until the writer closes the fifo, or, leaving at once, closes
// it unread as soon as the first bytes come. Made on a fifo that a faulty writer replaces, it
// reads nothing and still lets the test go on.
class FifoReader {
 public:
  explicit FifoReader(const std::string& path, bool leaveAtOnce = false)
      : fd_(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), thread_([this, leaveAtOnce] { run(leaveAtOnce); }) {}
  ~FifoReader() { all(); }
  FifoReader(const FifoReader&) = delete;
  FifoReader& operator=(const FifoReader&) = delete;

  // Everything read, once the writer is done: what is still in the fifo, then no more.
  const std::string& all() {
    writerDone_ = true;
    if (thread_.joinable()) thread_.join();
    return read_;
  }

 private:
  void run(bool leaveAtOnce) {
    char buffer[65536];
    while (fd_ >= 0) {
      // A fifo that no writer has opened yet shows nothing, not even its end.
      pollfd ready{fd_, POLLIN, 0};
      const int shown = poll(&ready, 1, 20);
      if (shown < 0) break;
      if (ready.revents & POLLIN) {
        const ssize_t n = leaveAtOnce ? 0 : read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;
        read_.append(buffer, std::size_t(n));
      } else if (ready.revents || (shown == 0 && writerDone_)) {
        break;  // the writer came and went, or never came
      }
    }
    if (fd_ >= 0) close(fd_);
  }

  int fd_;
  std::string read_;
  std::atomic<bool> writerDone_{false};
  std::thread thread_;
};

}  // namespace tav::test
