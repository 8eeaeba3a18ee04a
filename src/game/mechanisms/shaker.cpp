/*
 * OnStart records the resting place, and OnFrame writes positions as offsets from it, so errors do
 * not build up.
 */
#include "game/mechanisms/shaker.h"

#include <cmath>

#include "host/core/time.h"
#include "host/core/transform.h"

namespace game {

void Shaker::Describe(host::FieldVisitor& v) {
  v.Field("rotationSpeed", rotationSpeed);
  v.Field("yPhase", yPhase);
  v.Field("yFrequency", yFrequency);
  v.Field("yAmplify", yAmplify);
  v.Field("xPhase", xPhase);
  v.Field("xFrequency", xFrequency);
  v.Field("xAmplify", xAmplify);
  v.Field("zPhase", zPhase);
  v.Field("zFrequency", zFrequency);
  v.Field("zAmplify", zAmplify);
}

void Shaker::OnStart() {
  host::Vec3 p = transform().localPosition();
  coordinateX = p.x;
  coordinateY = p.y;
  coordinateZ = p.z;
}

void Shaker::OnFrame() {
  // The first frame never ticks, because `t` starts at 0.
  if (t > kTick) {
    // The frequencies are radians per tick, not cycles per second.
    angleX += xFrequency;
    angleY += yFrequency;
    angleZ += zFrequency;
    transform().SetLocalPosition({coordinateX + std::sin(angleX + xPhase) * xAmplify,
                                  coordinateY + std::sin(angleY + yPhase) * yAmplify,
                                  coordinateZ + std::sin(angleZ + zPhase) * zAmplify});
    // Leftover time is dropped, not carried over: with frames of 0.015 s a tick comes every second
    // frame, 0.03 s apart.
    t = 0;
  }
  t += host::Time::deltaTime();
}

}  // namespace game
