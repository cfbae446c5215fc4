/*
 * Runs one job across a fixed set of threads. run publishes the job under the mutex and bumps
 * round_ to wake the workers. It then does band 0 itself and waits until running_ drops to zero.
 */
#include "qt/band_team.h"

#include <algorithm>

namespace tav {

BandTeam::BandTeam(int bands) {
  // Band 0 belongs to the caller, so a count of 4 starts three workers; a count below 1 starts
  // none.
  for (int band = 1; band < std::max(bands, 1); ++band) workers_.emplace_back([this, band] { work(band); });
}

BandTeam::~BandTeam() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  start_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void BandTeam::run(const Job& job, ThreadPaintState& callerState) {
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    running_ = int(workers_.size());
    ++round_;
  }
  start_.notify_all();
  job(0, callerState);
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [&] { return running_ == 0; });
  job_ = nullptr;
}

void BandTeam::work(int band) {
  ThreadPaintState state;  // lives and dies on this thread
  unsigned long long done = 0;
  for (;;) {
    const Job* job;
    {
      std::unique_lock lock(mutex_);
      // Each worker runs a round once, by comparing round_ with the last round it finished.
      start_.wait(lock, [&] { return stopping_ || round_ != done; });
      if (stopping_) return;
      done = round_;
      job = job_;
    }
    (*job)(band, state);
    {
      std::lock_guard lock(mutex_);
      --running_;
    }
    finished_.notify_one();
  }
}

}  // namespace tav
