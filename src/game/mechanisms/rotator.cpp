/*
 * Adds a small turn to the local rotation every frame, scaled by the frame time.
 */
#include "game/mechanisms/rotator.h"

#include "host/core/time.h"
#include "host/core/transform.h"

namespace game {

void Rotator::Describe(host::FieldVisitor& v) { v.Field("speed", speed); }

void Rotator::OnFrame() {
  // At speed 90, a frame of 0.02 s turns it by 1.8 degrees.
  host::Quat turn = host::Quat::AxisAngle({0, 1, 0}, speed * host::Time::deltaTime());
  transform().SetLocalRotation(transform().localRotation() * turn);
}

}  // namespace game
