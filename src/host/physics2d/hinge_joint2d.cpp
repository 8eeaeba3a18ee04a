/*
 * Enters the hinge in the physics world on enable and takes it out on disable; without a world
 * both do nothing. The world makes the joint and keeps joint_, from which the angle is read.
 */
#include "host/physics2d/hinge_joint2d.h"

#include <box2d/box2d.h>

#include "host/core/host.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/physics_world.h"

namespace host {

void HingeJoint2D::Describe(FieldVisitor& v) {
  v.Field("connectedBody", connectedBody);
  v.Field("anchor", anchor);
  v.Field("useLimits", useLimits);
  v.Field("lowerAngle", lowerAngle);
  v.Field("upperAngle", upperAngle);
  v.Field("enableCollision", enableCollision);
}

void HingeJoint2D::OnEnable() {
  if (auto* w = host().Get<Physics2DWorld>()) w->AddHinge(*this);
}

void HingeJoint2D::OnDisable() {
  if (auto* w = host().Get<Physics2DWorld>()) w->RemoveHinge(*this);
}

// Box2D measures in radians; without a joint the angle is 0.
float HingeJoint2D::angle() const {
  return joint_ ? static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle() * kRadToDeg : 0.0f;
}

}  // namespace host
