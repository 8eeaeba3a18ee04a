/*
 * Replaces the program's global new and delete: the forms of new defined here meet in one function
 * that counts and allocates, and the deletes hand the memory to free, which takes blocks from
 * malloc and aligned_alloc alike. The count never goes down, so a caller reads it before and after
 * a stretch of work and subtracts.
 */
#include "draw/counting_allocator.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Atomic, since any thread may allocate.
std::atomic<std::uint64_t> gAllocations{0};

void* Allocate(std::size_t n, std::size_t alignment = 0) {
  ++gAllocations;
  // malloc(0) may return null, which would pass for a failure below.
  n = std::max<std::size_t>(n, 1);
  // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 128.
  void* p = alignment ? std::aligned_alloc(alignment, (n + alignment - 1) / alignment * alignment) : std::malloc(n);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return gAllocations.load(); }
}  // namespace bench

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return Allocate(n, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t n, std::align_val_t a) { return Allocate(n, static_cast<std::size_t>(a)); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
