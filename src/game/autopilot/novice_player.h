#pragma once
// A new player's hands and eyes, put between the level and the shepherd's mind: the shepherd
// still decides where the dog should go, but from what the novice saw a moment ago, and the
// novice's thumb carries that out roughly.
//
// Eyes: a sheep is seen only where the screen shows it (inside the view, not under the HUD);
// one out of sight is remembered where it was last seen. What is seen reaches the decision
// `reaction` seconds late.
// Hands: the stick is set in strokes: aimed once, with an error, and held for a while before
// the next look. A thumb pushes gently or all the way, nothing in between; after a full push
// it keeps going for a moment before letting up (the overshoot of a hurried player).
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "game/autopilot/level_view.h"
#include "host/core/math.h"

namespace game {

struct NoviceParams {
  float reaction = 0.25f;              // seconds from seeing to acting
  float strokeMin = 0.5f, strokeMax = 1.1f;  // how long one aim is held
  float aimError = 40.0f;              // degrees, one standard deviation
  float gentle = 0.7f;                 // the stick's length for a careful push
  float gentleBelow = 0.65f;           // asked for less than this, the push is careful
  float idleBelow = 0.12f;             // asked for less than this, the thumb rests
  float overshoot = 0.35f;             // seconds a full push goes on after the mind lets up
};

class NovicePlayer {
 public:
  // Whether the screen shows a point of the field now.
  using Sight = std::function<bool(host::Vec2 world)>;

  NovicePlayer(std::uint64_t seed, NoviceParams params = {});

  // Replaces the sheep and dog of `view` (as they are now) with what the novice has in mind:
  // what it saw `reaction` seconds ago, sheep out of sight where they were last seen.
  void See(LevelView& view, float dt, const Sight& sight);
  // The stick the novice's thumb gives for the shepherd's `wanted` one.
  host::Vec2 Hands(host::Vec2 wanted, float dt);

 private:
  struct Glimpse {
    float at;
    host::Vec2 dog;
    std::vector<host::Vec2> sheep;
  };
  float Uniform();   // [0, 1)
  float Gaussian();  // mean 0, deviation 1

  NoviceParams p_;
  std::uint64_t state_;
  float now_ = 0;
  std::vector<host::Vec2> lastSeen_;
  std::deque<Glimpse> glimpses_;
  host::Vec2 stick_{};
  float strokeLeft_ = 0;
  bool overshot_ = false;  // the last stroke was the overshoot of a full push
};

}  // namespace game
