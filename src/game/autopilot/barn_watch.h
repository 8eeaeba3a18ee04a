#pragma once
// The autopilot's patience on a level whose sheep come out of a barn: while the corral's
// counter asks for more sheep than are in sight and they are still coming out, the dog keeps
// clear of the door and waits, so the flock is driven in once, whole. A sheep in a bush shows
// its wool between the leaves; the shepherd fetches it as it fetches any straggler.
#include <optional>
#include <vector>

#include "host/core/host.h"
#include "host/core/math.h"

namespace game {

struct BarnWatchParams {
  float patience = 6;    // seconds without a new sheep after which no more are expected
  float firstWait = 12;  // seconds to wait for the first sheep of a level that starts empty
  float clearance = 7;   // the dog keeps this far from a door while sheep come out
  float walk = 0.6f;     // stick length when stepping away from a door
};

class BarnWatch {
 public:
  explicit BarnWatch(BarnWatchParams params = {}) : p_(params) {}

  // The doors the sheep come out of, and how many sheep the corral's counter asks for.
  void Read(host::Host& host);
  void Set(std::vector<host::Vec2> doors, int wanted);

  // The stick while waiting (`dt` seconds since the last call), or none once the shepherd
  // should herd.
  std::optional<host::Vec2> Steer(host::Vec2 dog, const std::vector<host::Vec2>& sheep, float dt);

 private:
  BarnWatchParams p_;
  std::vector<host::Vec2> doors_;
  int wanted_ = 0;
  int seen_ = 0;
  float sinceNew_ = 0;
  bool done_ = false;
};

}  // namespace game
