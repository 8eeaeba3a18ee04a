#pragma once
// The moving scenery's part of the wiring check: a Crossing without stops (or with a stop that
// names nothing), and the scene objects the other pieces cannot work without (a path follower's
// path among them).
#include <vector>

#include "game/mechanisms/wiring_check.h"

namespace game {

void CheckSceneryWiring(const std::vector<host::Component*>& components, const WiringReport& report);

}  // namespace game
