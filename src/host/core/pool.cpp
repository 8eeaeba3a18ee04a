/*
 * Serves blocks of up to 2048 bytes from per-thread free lists, one for each 16-byte size class,
 * and passes larger requests to the heap. A freed block goes to the front of its class's list and
 * is handed out again before new slab space is cut. Blocks carry no header, so the size given on
 * freeing must fall in the class used to allocate.
 */
#include "host/core/pool.h"

#include "host/core/assert.h"

#include <array>
#include <memory>
#include <vector>

namespace host {
namespace {

constexpr std::size_t kGrain = 16;          // sizes are rounded up to this
constexpr std::size_t kLargest = 2048;      // larger blocks come from the heap as usual
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

class Pool {
 public:
  void* Allocate(std::size_t size) {
    std::size_t c = Class(size);
    HOST_ASSERT(c < kClasses);
    if (FreeBlock* b = free_[c]) {
      free_[c] = b->next;
      return b;
    }
    Carver& k = carvers_[c];
    std::size_t bytes = (c + 1) * kGrain;
    if (k.next == k.end) {
      slabs_.push_back(std::make_unique<std::byte[]>(kSlabBytes));
      k.next = slabs_.back().get();
      // Ends on a whole block so that next meets end exactly: 48-byte blocks give 65536 / 48 =
      // 1365 blocks, 65520 bytes, and the last 16 stay unused.
      k.end = k.next + kSlabBytes / bytes * bytes;
    }
    void* block = k.next;
    k.next += bytes;
    return block;
  }
  void Free(void* block, std::size_t size) {
    std::size_t c = Class(size);
    HOST_ASSERT(c < kClasses);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = free_[c];
    free_[c] = b;
  }

 private:
  // Rounds up, then counts from zero: 40 bytes give 55 / 16 - 1 = 2, the 48-byte class. A size of
  // 0 would wrap around, so callers raise it to 1.
  static std::size_t Class(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
  struct Carver {
    std::byte* next = nullptr;
    std::byte* end = nullptr;
  };
  static constexpr std::size_t kClasses = kLargest / kGrain;
  std::array<FreeBlock*, kClasses> free_{};
  std::array<Carver, kClasses> carvers_{};
  std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

// Never destroyed: blocks may still be freed while the thread's other statics go away.
Pool& ThreadPool() {
  thread_local Pool* pool = new Pool;
  return *pool;
}

}  // namespace

void* PoolAllocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size);
  return ThreadPool().Allocate(size);
}

void PoolFree(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  ThreadPool().Free(block, size);
}

}  // namespace host
