#pragma once
// What a player sees of a corral level, read from the scene: the dog, the sheep, the corral's
// area and its gap, where the fences stand, and the bones on the grass after a win.
#include <vector>

#include "game/autopilot/shepherd_planner.h"
#include "host/core/host.h"

namespace game {

struct LevelView {
  host::Vec2 dog{};
  std::vector<host::Vec2> sheep;
  // Thrown bones that have come to rest on the grass.
  std::vector<host::Vec2> bones;
  // Bounds of everything that stands still and stops a dog: the pasture.
  host::Vec2 worldMin{}, worldMax{};
};

// True for a solid collider that does not move on its own (a fence, a wall, a rock, a gate leaf).
bool IsScenery(const host::Collider2D& c);
// Bounds of the scenery into `view`; false when there is none.
bool ReadFences(host::Host& host, LevelView& view);
// Finds the corral (the first SheepsInsideCorral with an area) and its gap (see ReadArea).
bool ReadCorral(host::Host& host, const LevelView& view, CorralView& out);
// An area bounded by `area`'s collider and its gap: the longest open stretch just outside the
// area's edge that no scenery blocks. False when no side is open.
bool ReadArea(const host::Collider2D& area, const LevelView& view, CorralView& out);
// The dog, the sheep and the resting bones as they are now.
void ReadActors(host::Host& host, LevelView& view);
// Whether a point of the field shows on the screen now: inside the main camera's view and not
// under the HUD bar. True everywhere when there is no camera.
bool OnScreen(host::Host& host, host::Vec2 world);
// Fills the planner's grid over the pasture from the scenery.
void BuildFenceGrid(ShepherdPlanner& planner, const LevelView& view);

}  // namespace game
