#pragma once
// `flockwork check` on the level records: faults that load cleanly and still break the
// campaign's order.
#include "host/content/content_library.h"
#include "host/content/problems.h"

namespace game {

// A level that names itself as its NextLevel: a level with no successor leaves NextLevel null
// (a won level without one is replayed), so naming itself is a slip that hides the real one.
void CheckLevels(host::ContentLibrary& library, host::Problems& problems);

}  // namespace game
