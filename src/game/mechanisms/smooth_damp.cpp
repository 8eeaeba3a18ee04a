/*
 * Advances a critically damped spring by one step, then clamps the result at the goal.
 */
#include "game/mechanisms/smooth_damp.h"

#include <algorithm>

namespace game {

host::Vec2 SmoothDampStep(host::Vec2 current, host::Vec2 goal, host::Vec2& velocity, float smoothTime, float maxSpeed,
                          float dt) {
  // The floor keeps the division below from dividing by zero.
  float T = std::max(0.0001f, smoothTime);
  float omega = 2.0f / T;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 even for a long step.
  float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  host::Vec2 change = current - goal;
  // Caps the distance that pulls: with maxSpeed 4 and T 0.5, an offset of 10 counts as 2.
  float maxChange = maxSpeed * T;
  if (change.LengthSquared() > maxChange * maxChange) change = change * (maxChange / change.Length());
  host::Vec2 reachable = current - change;

  host::Vec2 temp = (velocity + change * omega) * dt;
  velocity = (velocity - temp * omega) * k;
  host::Vec2 out = reachable + (change + temp) * k;

  // A positive product means the goal was passed: from 0 towards 10, an `out` of 11 gives 10 * 1.
  if (host::Dot(goal - current, out - goal) > 0) {
    out = goal;
    velocity = {};
  }
  return out;
}

}  // namespace game
