#pragma once
// Weak references to engine-owned things (scene objects, components, assets).
// A destroyed target reads as none; the reference itself stays valid to hold and compare.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "host/core/assert.h"
#include "host/core/pool.h"

namespace host {

// Base of everything a Ref can point at: carries the shared "still alive" flag.
class Lifetime {
 public:
  Lifetime() : alive_(std::allocate_shared<bool>(PoolAllocator<bool>{}, true)) {}
  virtual ~Lifetime() { *alive_ = false; }
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  bool IsAlive() const { return *alive_; }
  const std::shared_ptr<bool>& AliveToken() const { return alive_; }

  // Scene objects and components live in the host's pool, kind by kind (see pool.h).
  static void* operator new(std::size_t size) { return PoolAllocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { PoolFree(block, size); }

 protected:
  // Called by the host as soon as a destroy takes effect, before hooks run on the way out.
  void MarkDead() { *alive_ = false; }
  friend class Scene;

 private:
  std::shared_ptr<bool> alive_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), alive_(p ? p->AliveToken() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

  T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
  // Reaching through a reference whose target is gone is a programmer error: check first.
  T* operator->() const {
    T* p = get();
    HOST_ASSERT(p != nullptr);
    return p;
  }
  T& operator*() const {
    T* p = get();
    HOST_ASSERT(p != nullptr);
    return *p;
  }
  explicit operator bool() const { return get() != nullptr; }
  // True when something was assigned, even if it has been destroyed since.
  bool WasSet() const { return ptr_ != nullptr; }
  // What was assigned, alive or not: tells whether the reference has been assigned anew.
  const T* assigned() const { return ptr_; }
  // get() == p, reading the alive flag only when the addresses match (a list search is then
  // one comparison per entry; a destroyed target's address may have been reused).
  bool Is(const T* p) const { return ptr_ == p && p && get(); }
  void Reset() { ptr_ = nullptr; alive_.reset(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace host
