#pragma once
// Keeps the suspended routines of all components and resumes each at its moment.
#include <cstdint>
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

  std::vector<Entry> entries_;
  RoutineId lastId_ = 0;
  int depth_ = 0;
};

}  // namespace host
