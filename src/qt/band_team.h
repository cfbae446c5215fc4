#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "qt/display_list.h"

namespace tav {

// A fixed team of threads that runs one job per band: band 0 on the calling thread, every
// other band always on the same thread of its own. Each thread keeps its paint state (Qt's
// fonts belong to the thread that made them) from one job to the next, and drops it before
// the thread ends.
class BandTeam {
 public:
  using Job = std::function<void(int band, ThreadPaintState& state)>;

  explicit BandTeam(int bands);
  ~BandTeam();
  BandTeam(const BandTeam&) = delete;
  BandTeam& operator=(const BandTeam&) = delete;

  int bands() const { return int(workers_.size()) + 1; }
  // Runs the job for every band at once, band 0 with the caller's state, and returns when all
  // bands have finished.
  void run(const Job& job, ThreadPaintState& callerState);

 private:
  void work(int band);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable start_, finished_;
  const Job* job_ = nullptr;
  unsigned long long round_ = 0;  // counts the jobs handed out
  int running_ = 0;               // workers still busy with the current round
  bool stopping_ = false;
};

}  // namespace tav
