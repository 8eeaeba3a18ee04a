#pragma once
// One play of a level from its first frame to its win, its loss or a time limit, with the
// pocket probe watching: the longest time a sheep stood still while the dog pushed it,
// outside every pen. A sheep held like that is pinned (a wedge of fences, a corner): the level
// figures name the place so that its fences can be fixed.
#include <string>

#include "host/core/host.h"
#include "host/core/math.h"

namespace game {

struct PocketHold {
  float seconds = 0;
  host::Vec2 where{};
};

// Watches the sheep one frame at a time (see above).
class PocketProbe {
 public:
  // Slower than this a sheep stands still (metres per second).
  static constexpr float kStill = 0.15f;
  // The dog pushes a sheep in its reach that it comes at faster than kComing (m/s), or that it
  // is pressed against (nearer than kPressing, m).
  static constexpr float kComing = 0.3f, kPressing = 1.2f;

  void Frame(host::Host& host, float dt);
  const PocketHold& longest() const { return longest_; }

 private:
  std::vector<float> held_;
  PocketHold longest_;
};

struct LevelRunResult {
  enum class Outcome { Won, Lost, Unfinished, NotALevel } outcome = Outcome::NotALevel;
  float seconds = 0;  // game time from the level's start to its end (or the limit)
  PocketHold hold;
};

// Steps `host`'s level (already started) at 60 frames a second until it is won or lost, or
// `limit` seconds of game time have passed.
LevelRunResult RunLevel(host::Host& host, float limit);
const char* OutcomeName(LevelRunResult::Outcome outcome);

}  // namespace game
