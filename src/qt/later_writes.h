#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace tav {

// Atomic file writes made one after another on a thread of their own, so that the window goes
// on while the bytes reach the disc. A write asked while an earlier one of the same file still
// waits its turn takes that one's place; one already being made is finished.
class LaterWrites {
 public:
  LaterWrites() = default;
  ~LaterWrites();
  LaterWrites(const LaterWrites&) = delete;
  LaterWrites& operator=(const LaterWrites&) = delete;

  void ask(const std::string& path, std::string bytes);
  // Waits until every write asked is made: 0, or the error number (errno) of the first one that
  // failed since the last wait.
  int finish();
  // Called on the writing thread once the writes asked so far are made; null for none. Once this returns, the one
  // set before is never called again.
  void whenWritten(std::function<void()> written);

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::string, std::string>> waiting_;
  bool writing_ = false;
  int failed_ = 0;  // the error of the first write that failed since the last wait
  std::function<void()> written_;
  bool stopping_ = false;
  std::thread thread_;  // started by the first write
};

}  // namespace tav
