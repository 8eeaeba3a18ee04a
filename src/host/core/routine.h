#pragma once
// Timed routines: C++20 coroutines owned by one component.
//
//   host::Routine Blink() { for (;;) { Toggle(); co_await host::Wait(0.5f); } }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first wait. Write routines as member functions or as
// free functions taking their inputs by value: a capturing lambda's captures die with the
// lambda, before the routine resumes.
#include <coroutine>
#include <exception>
#include <utility>

#include "host/core/pool.h"

namespace host {

enum class WaitKind { None, Seconds, Frame, PhysicsStep, EndOfFrame };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  float seconds = 0;
};

class Routine {
 public:
  struct promise_type {
    WaitRequest request;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Frames of one routine are all one size: from the pool, they lie side by side.
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { PoolFree(frame, size); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  // Hands the coroutine to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().request = request; }
  void await_resume() const noexcept {}
};

// Waits this many seconds of game time; 0 or less ends at the next frame.
inline WaitAwaiter Wait(float seconds) { return {{WaitKind::Seconds, seconds}}; }
inline WaitAwaiter NextFrame() { return {{WaitKind::Frame, 0}}; }
inline WaitAwaiter NextPhysicsStep() { return {{WaitKind::PhysicsStep, 0}}; }
inline WaitAwaiter EndOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }

using RoutineId = unsigned long long;

}  // namespace host
