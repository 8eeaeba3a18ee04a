#pragma once
// Same-size blocks carved from large slabs. Scene objects, components and their "alive" flags
// come from here, so that things of one kind made one after another lie side by side: a pass
// over every sheep's body or every flag then reads memory in order instead of hopping between
// the pieces of each sheep. Freed blocks are reused by the next block of their size; slabs are
// kept for the thread's lifetime. Each thread has its own pool.
#include <cstddef>
#include <new>

namespace host {

void* PoolAllocate(std::size_t size);
void PoolFree(void* block, std::size_t size) noexcept;

// For std::allocate_shared and containers.
template <class T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(PoolAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { PoolFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const PoolAllocator<U>&) const { return true; }
};

}  // namespace host
