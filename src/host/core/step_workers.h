#pragma once
// Up to four threads that share read-only work of a physics step between them: each call hands
// out the indices [0, n) in chunks, and each index is worked on exactly once, by whichever
// thread takes its chunk. The work writes only what belongs to its index, so the result never
// depends on how many threads there are or which took what.
//
// The threads start the first time a call is large enough to share, and wait between calls.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace host {

class StepWorkers {
 public:
  static constexpr int kMost = 4;
  // The machine's hardware threads, 1 to kMost.
  static int MachineThreads();

  explicit StepWorkers(int threads = MachineThreads());
  ~StepWorkers();
  StepWorkers(const StepWorkers&) = delete;
  StepWorkers& operator=(const StepWorkers&) = delete;

  // Threads taking part, this one included; clamped to 1..kMost.
  void SetThreads(int threads);
  int threads() const { return threads_; }
  // Whether a call of `n` would be spread over more than this thread.
  bool Shares(std::size_t n) const { return threads_ > 1 && n >= kShareFrom; }

  // Calls work(i) for every i in [0, n), spread over the threads; returns once every call has
  // returned. `work` must not start another ForEach.
  template <class F>
  void ForEach(std::size_t n, F&& work) {
    if (!Shares(n)) {
      for (std::size_t i = 0; i < n; ++i) work(i);
      return;
    }
    auto call = [](void* f, std::size_t from, std::size_t to) {
      for (std::size_t i = from; i < to; ++i) (*static_cast<std::remove_reference_t<F>*>(f))(i);
    };
    Share(n, call, &work);
  }

 private:
  static constexpr std::size_t kShareFrom = 256;  // fewer: waking the threads costs more
  static constexpr std::size_t kChunk = 64;
  using Call = void (*)(void*, std::size_t, std::size_t);
  void Share(std::size_t n, Call call, void* work);
  void Take();  // takes chunks of the current job until none is left
  void Serve(std::uint64_t seen);  // seen: the last job before this thread began
  void StopThreads();

  int threads_ = 1;
  std::vector<std::thread> pool_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::uint64_t job_ = 0;  // grows with every shared call; guarded by mutex_
  bool quit_ = false;
  int busy_ = 0;           // helpers still inside the current job; guarded by mutex_
  Call call_ = nullptr;
  void* work_ = nullptr;
  std::size_t count_ = 0;
  std::atomic<std::size_t> next_{0};
};

}  // namespace host
