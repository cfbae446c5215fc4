/*
 * Runs queued atomic file writes on one background thread, which the first ask() starts. The
 * caller and the thread share the queue, the writing flag, the first error and the callback under
 * one mutex. A single condition variable wakes the thread when work arrives and wakes finish()
 * when the queue drains. The destructor sets stopping and joins, so the thread empties the queue
 * before it ends.
 */
#include "qt/later_writes.h"

#include <algorithm>
#include <cerrno>

#include "qt/posix_files.h"

namespace tav {

// The thread makes every write still waiting before it stops.
LaterWrites::~LaterWrites() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void LaterWrites::ask(const std::string& path, std::string bytes) {
  {
    std::lock_guard lock(mutex_);
    const auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const auto& w) { return w.first == path; });
    if (same != waiting_.end())
      same->second = std::move(bytes);
    else
      waiting_.emplace_back(path, std::move(bytes));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

int LaterWrites::finish() {
  std::unique_lock lock(mutex_);
  // Both conditions are needed because run() pops a write off the queue before making it, so an
  // empty queue alone can still mean a write is in flight.
  changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
  const int error = failed_;
  failed_ = 0;
  return error;
}

void LaterWrites::whenWritten(std::function<void()> written) {
  std::lock_guard lock(mutex_);
  written_ = std::move(written);
}

void LaterWrites::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, with nothing left to write
    const std::pair<std::string, std::string> write = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    lock.unlock();
    errno = 0;
    const bool ok = posix::WriteAtomic(write.first, write.second);
    const int error = ok ? 0 : errno != 0 ? errno : EIO;
    lock.lock();
    writing_ = false;
    if (failed_ == 0) failed_ = error;
    changed_.notify_all();
    if (written_ && waiting_.empty()) written_();
  }
}

}  // namespace tav
