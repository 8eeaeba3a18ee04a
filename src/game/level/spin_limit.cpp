/*
 * Limits the body's spin rate without changing its axis; kinematic bodies are left alone.
 */
#include "game/level/spin_limit.h"

#include "host/core/scene_object.h"
#include "host/physics3d/body3d.h"

namespace game {

void SpinLimit::OnPhysicsStep() {
  auto* body = object().GetComponent<host::Body3D>();
  if (!body || body->isKinematic()) return;
  host::Vec3 w = body->angularVelocity();
  float speed = w.Length();
  // A speed of 50 with a limit of 25 scales by 0.5.
  if (speed > maxAngularSpeed) body->SetAngularVelocity(w * (maxAngularSpeed / speed));
}

}  // namespace game
