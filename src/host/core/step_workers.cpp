/*
 * Runs one job at a time on a small pool: Share publishes the job under mutex_, wakes the helpers,
 * works along through Take and waits until busy_ falls to 0. Serve is each helper's loop, with one
 * Take per job number. The job fields are shared, so calls must not overlap.
 */
#include "host/core/step_workers.h"

#include <algorithm>

namespace host {

int StepWorkers::MachineThreads() {
  unsigned n = std::thread::hardware_concurrency();
  return std::clamp(static_cast<int>(n), 1, kMost);
}

StepWorkers::StepWorkers(int threads) { SetThreads(threads); }

StepWorkers::~StepWorkers() { StopThreads(); }

void StepWorkers::SetThreads(int threads) {
  threads = std::clamp(threads, 1, kMost);
  if (threads == threads_) return;
  StopThreads();
  threads_ = threads;
}

void StepWorkers::StopThreads() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : pool_) t.join();
  pool_.clear();
  quit_ = false;
}

void StepWorkers::Take() {
  for (;;) {
    // With count_ 300 the last chunk is 256 to 299, and the next fetch gives 320 and ends the
    // loop. Relaxed order is enough because mutex_ publishes the job fields.
    std::size_t from = next_.fetch_add(kChunk, std::memory_order_relaxed);
    if (from >= count_) return;
    call_(work_, from, std::min(from + kChunk, count_));
  }
}

void StepWorkers::Share(std::size_t n, Call call, void* work) {
  // Each helper copies job_ before it grows below, so it sees this first job as new.
  if (pool_.empty())
    for (int i = 1; i < threads_; ++i) pool_.emplace_back([this, seen = job_] { Serve(seen); });
  {
    std::lock_guard<std::mutex> lock(mutex_);
    call_ = call;
    work_ = work;
    count_ = n;
    next_.store(0, std::memory_order_relaxed);
    busy_ = static_cast<int>(pool_.size());
    ++job_;
  }
  wake_.notify_all();
  Take();
  std::unique_lock<std::mutex> lock(mutex_);
  // Running out of indices is not enough: a helper may still be inside its last chunk, using
  // `work` from the caller's stack.
  done_.wait(lock, [this] { return busy_ == 0; });
}

void StepWorkers::Serve(std::uint64_t seen) {
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return quit_ || job_ != seen; });
      if (quit_) return;
      seen = job_;
    }
    Take();
    bool last;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      last = --busy_ == 0;
    }
    if (last) done_.notify_one();
  }
}

}  // namespace host
