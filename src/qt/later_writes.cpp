#include "qt/later_writes.h"

#include <algorithm>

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

bool LaterWrites::finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !writing_; });
  const bool ok = !failed_;
  failed_ = false;
  return ok;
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
    const bool ok = posix::WriteAtomic(write.first, write.second);
    lock.lock();
    writing_ = false;
    failed_ = failed_ || !ok;
    changed_.notify_all();
  }
}

}  // namespace tav
