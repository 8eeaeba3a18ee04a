#pragma once
// Plane geometry the autopilot's planners share.
#include <cmath>

#include "host/core/math.h"

namespace game {

// `v` turned by `degrees`, anticlockwise.
inline host::Vec2 Turn(host::Vec2 v, float degrees) {
  float a = degrees * host::kDegToRad;
  float c = std::cos(a), s = std::sin(a);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace game
