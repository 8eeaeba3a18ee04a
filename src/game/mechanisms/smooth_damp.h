#pragma once
// The critically damped approach the crossings move by: one step of `dt` seconds from `current`
// towards `goal`, with `velocity` carried between steps, `smoothTime` roughly the time to
// arrive and the approach never faster than `maxSpeed`. It never passes the goal: a step that
// would overshoot lands on it and stops.
#include "host/core/math.h"

namespace game {

host::Vec2 SmoothDampStep(host::Vec2 current, host::Vec2 goal, host::Vec2& velocity, float smoothTime, float maxSpeed,
                          float dt);

}  // namespace game
