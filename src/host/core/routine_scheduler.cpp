/*
 * Runs coroutines up to their next wait and keeps the suspended ones in entries_ until a resume
 * pass finds them due. Start and the passes go through Run, which resumes the handle and then
 * either destroys the coroutine or lets Arm turn its request into a wake-up condition. waiting_
 * counts the unstopped entries by wait kind, so it must change together with an entry's kind and
 * stopped flag. Compaction waits until depth_ is zero, because a resume in progress holds an index
 * into entries_.
 */
#include "host/core/routine_scheduler.h"

#include <algorithm>

#include "host/core/assert.h"

namespace host {

RoutineScheduler::~RoutineScheduler() {
  // Run, Stop and StopAll clear a handle once they destroy it, so only frames still owned by an
  // entry are destroyed here.
  for (auto& e : entries_)
    if (e.handle) e.handle.destroy();
}

void RoutineScheduler::SetKind(Entry& e, WaitKind kind) {
  if (!e.stopped) {
    HOST_ASSERT(waiting_[static_cast<int>(e.kind)] > 0);
    --waiting_[static_cast<int>(e.kind)];
    ++waiting_[static_cast<int>(kind)];
  }
  e.kind = kind;
}

void RoutineScheduler::MarkStopped(Entry& e) {
  // A routine stopped during its own run comes here again from Run; the early return keeps it from
  // being subtracted twice.
  if (e.stopped) return;
  e.stopped = true;
  HOST_ASSERT(waiting_[static_cast<int>(e.kind)] > 0);
  --waiting_[static_cast<int>(e.kind)];
  ++stopped_;
  if (auto it = live_.find(e.owner); it != live_.end() && --it->second == 0) live_.erase(it);
}

void RoutineScheduler::Arm(Entry& e, double now, std::uint64_t frame, std::uint64_t step,
                           bool inEndOfFrame) {
  WaitRequest r = e.handle.promise().request;
  SetKind(e, r.kind);
  switch (r.kind) {
    case WaitKind::Seconds:
      if (r.seconds <= 0) {
        SetKind(e, WaitKind::Frame);
        e.frame = frame;
      } else {
        e.until = now + r.seconds;
        // The frame number counts as well as the time: a wait of 0.001 s begun in frame 10 cannot
        // end before frame 11.
        e.frame = frame;
      }
      break;
    case WaitKind::Frame: e.frame = frame; break;
    // For this kind the field holds a step number: armed at step 7, the routine wakes at step 8.
    case WaitKind::PhysicsStep: e.frame = step; break;
    // Waking in the end-of-frame pass of this frame, or of the next one when already in it.
    case WaitKind::EndOfFrame: e.frame = inEndOfFrame ? frame + 1 : frame; break;
    // Reached when the routine suspended through an awaiter that left no request; it then wakes on
    // the next frame.
    case WaitKind::None: SetKind(e, WaitKind::Frame); e.frame = frame; break;
  }
}

void RoutineScheduler::Run(std::size_t i, double now, std::uint64_t frame, std::uint64_t step,
                           bool inEndOfFrame) {
  Routine::Handle h = entries_[i].handle;
  // Only a live, suspended routine is resumed: never one that is running (it would resume
  // itself), stopped or already finished.
  HOST_ASSERT(h && !h.done() && !entries_[i].running && !entries_[i].stopped);
  entries_[i].running = true;
  // Cleared so that a request from the previous wait cannot be armed a second time.
  entries_[i].handle.promise().request = {};
  ++depth_;
  h.resume();
  --depth_;
  // entries_ may have grown during the resume; index i still names the same entry.
  Entry& e = entries_[i];
  e.running = false;
  if (h.done() || e.stopped) {
    h.destroy();
    e.handle = {};
    MarkStopped(e);
    return;
  }
  Arm(e, now, frame, step, inEndOfFrame);
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, double now,
                                  std::uint64_t frame, std::uint64_t step, bool inEndOfFrame) {
  // The entry owns the coroutine from here on; routine's destructor no longer destroys it.
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  Entry e;
  e.id = ++lastId_;
  e.owner = owner;
  e.handle = h;
  entries_.push_back(e);
  // Counted before Run, since SetKind moves the entry out of this slot and asserts that the slot
  // is not empty.
  ++waiting_[static_cast<int>(WaitKind::None)];
  ++live_[owner];
  RoutineId id = e.id;
  Run(entries_.size() - 1, now, frame, step, inEndOfFrame);
  if (depth_ == 0) Compact();
  return id;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& e : entries_) {
    if (e.id != id || e.stopped) continue;
    MarkStopped(e);
    // A routine that stops itself from inside is destroyed once it suspends.
    if (!e.running && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
  if (!live_.contains(owner)) return;
  for (auto& e : entries_) {
    if (e.owner != owner || e.stopped) continue;
    MarkStopped(e);
    if (!e.running && e.handle) {
      e.handle.destroy();
      e.handle = {};
    }
  }
  if (depth_ == 0) Compact();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

template <class Ready>
void RoutineScheduler::Pass(WaitKind kind, Ready ready, double now, std::uint64_t frame,
                            std::uint64_t step, bool inEndOfFrame) {
  // Routines started during the pass wait for the next one.
  std::size_t n = waiting_[static_cast<int>(kind)] ? entries_.size() : 0;
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.stopped || e.running || e.kind != kind || !ready(e)) continue;
    Run(i, now, frame, step, inEndOfFrame);
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumePhysicsStep(std::uint64_t step, double now, std::uint64_t frame) {
  Pass(WaitKind::PhysicsStep, [step](const Entry& e) { return step > e.frame; }, now, frame, step, false);
}

void RoutineScheduler::ResumeFrame(double now, std::uint64_t frame, std::uint64_t step) {
  bool anyWaiting = waiting_[static_cast<int>(WaitKind::Frame)] + waiting_[static_cast<int>(WaitKind::Seconds)] > 0;
  // Fixed before the loop, so routines started by a resumed one are not visited in this pass.
  std::size_t n = anyWaiting ? entries_.size() : 0;
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = entries_[i];
    if (e.stopped || e.running) continue;
    // The small tolerance absorbs rounding in a summed clock: ten steps of 0.1 add up to just
    // under 1.0, yet end a wait until 1.0.
    bool due = (e.kind == WaitKind::Frame && frame > e.frame) ||
               (e.kind == WaitKind::Seconds && frame > e.frame && now + 1e-9 >= e.until);
    if (due) Run(i, now, frame, step, false);
  }
  if (depth_ == 0) Compact();
}

void RoutineScheduler::ResumeEndOfFrame(double now, std::uint64_t frame, std::uint64_t step) {
  // Equality is enough because Arm has already added the extra frame: armed earlier in frame 5 it
  // holds 5 and wakes in that frame's pass, armed during the pass it holds 6.
  Pass(WaitKind::EndOfFrame, [frame](const Entry& e) { return frame >= e.frame; }, now, frame, step, true);
}

void RoutineScheduler::Compact() {
  if (stopped_ == 0) return;
  // A routine stopped while running stays until it suspends, and is still counted.
  std::size_t kept = 0;
  std::erase_if(entries_, [&kept](const Entry& e) {
    if (!e.stopped) return false;
    if (e.running) ++kept;
    return !e.running;
  });
  stopped_ = kept;
}

}  // namespace host
