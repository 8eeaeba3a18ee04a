/*
 * Adds a small turn to the local rotation each frame, scaled by frame time: direction (0, 0, 1) at
 * speed 90 turns 45 degrees in half a second.
 */
#include "game/mechanisms/wheel_controller.h"

#include "host/core/time.h"
#include "host/core/transform.h"

namespace game {

void WheelController::Describe(host::FieldVisitor& v) {
  v.Field("rotateDirection", rotateDirection);
  v.Field("rotateSpeed", rotateSpeed);
  v.Field("isRotating", isRotating);
}

void WheelController::OnFrame() {
  if (!isRotating) return;
  host::Vec3 turn = rotateDirection * (rotateSpeed * host::Time::deltaTime());
  transform().SetLocalRotation(transform().localRotation() * host::Quat::Euler(turn));
}

}  // namespace game
