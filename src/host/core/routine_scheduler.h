#pragma once
// Keeps the suspended routines of all components and resumes each at its moment.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "host/core/routine.h"

namespace host {

class Component;

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait. Returns 0 when it finished already.
  RoutineId Start(Component* owner, Routine routine, double now, std::uint64_t frame,
                  std::uint64_t step, bool inEndOfFrame);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  std::size_t Count() const;

  void ResumePhysicsStep(std::uint64_t step, double now, std::uint64_t frame);
  void ResumeFrame(double now, std::uint64_t frame, std::uint64_t step);
  void ResumeEndOfFrame(double now, std::uint64_t frame, std::uint64_t step);

 private:
  struct Entry {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::uint64_t frame = 0;  // frame or step number after which it may wake
    bool running = false;
    bool stopped = false;
  };
  // Resumes entries[i]; returns false when the entry is finished and should be dropped.
  void Run(std::size_t i, double now, std::uint64_t frame, std::uint64_t step, bool inEndOfFrame);
  void Arm(Entry& e, double now, std::uint64_t frame, std::uint64_t step, bool inEndOfFrame);
  template <class Ready>
  void Pass(WaitKind kind, Ready ready, double now, std::uint64_t frame, std::uint64_t step,
            bool inEndOfFrame);
  void Compact();
  void SetKind(Entry& e, WaitKind kind);
  void MarkStopped(Entry& e);

  std::vector<Entry> entries_;
  // Live entries by what they wait for, and stopped entries not yet dropped: a pass that
  // nothing waits for, and a compaction with nothing to drop, skip their scans.
  std::array<std::size_t, 5> waiting_{};
  std::size_t stopped_ = 0;
  // The ids of each owner's live entries: stopping a component's routines finds them (entries_
  // stays in id order) without a scan, so a scene's teardown stays linear.
  std::unordered_map<const Component*, std::vector<RoutineId>> live_;
  Entry* FindEntry(RoutineId id);
  // Drops stopped entries once they are many (or `now`): each drop moves every later entry.
  void CompactSoon();
  RoutineId lastId_ = 0;
  int depth_ = 0;
};

}  // namespace host
