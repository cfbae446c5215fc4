#pragma once
#include <condition_variable>
#include <deque>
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
  // Waits until every write asked is made; false when one failed since the last wait.
  bool finish();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<std::string, std::string>> waiting_;
  bool writing_ = false;
  bool failed_ = false;
  bool stopping_ = false;
  std::thread thread_;  // started by the first write
};

}  // namespace tav
