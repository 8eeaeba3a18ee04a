#pragma once
// What a player sees of a corral level, read from the scene: the dog, the sheep, the corral's
// area and its gap, and where the fences stand.
#include <vector>

#include "game/autopilot/shepherd_planner.h"
#include "host/core/host.h"

namespace game {

struct LevelView {
  bool valid = false;
  host::Vec2 dog{};
  std::vector<host::Vec2> sheep;
  CorralView corral;
  host::Vec2 worldMin{}, worldMax{};
};

// Finds the corral (the first SheepsInsideCorral with a box area) and its gap: the longest
// open stretch of its edge that no fence blocks. `fenceMask` names the layers of fences.
bool ReadCorral(host::Host& host, std::uint32_t fenceMask, CorralView& out);
// The dog and the sheep as they stand now.
void ReadActors(host::Host& host, LevelView& view);
// Fills the planner's grid from the solid colliders on `fenceMask`.
void BuildFenceGrid(ShepherdPlanner& planner, host::Vec2 min, host::Vec2 max, std::uint32_t fenceMask);
// Bounds of every solid collider on `fenceMask`: the pasture.
bool FenceBounds(host::Host& host, std::uint32_t fenceMask, host::Vec2& min, host::Vec2& max);

}  // namespace game
