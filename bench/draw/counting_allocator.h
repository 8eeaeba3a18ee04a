#pragma once
// The draw bench replaces the global operator new with one that counts, so that a frame's
// allocations can be told; it is defined in a file of its own, where nothing is inlined into it.
#include <cstdint>

namespace bench {

// Allocations through operator new since the program started.
std::uint64_t AllocationCount();

}  // namespace bench
