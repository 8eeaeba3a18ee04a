/*
 * Prints the broken condition and flushes before aborting, since abort need not flush open
 * streams.
 */
#include "host/core/assert.h"

#include <cstdio>
#include <cstdlib>

namespace host {

void AssertFailed(const char* condition, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: engine invariant broken: %s\n", file, line, condition);
  std::fflush(stderr);
  std::abort();
}

}  // namespace host
