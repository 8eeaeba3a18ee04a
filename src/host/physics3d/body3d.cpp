/*
 * Holds a body's authored fields and passes them to Bullet through Physics3DWorld, which sets
 * native_ for as long as the body is simulated. Setters store the field first, so a value set
 * while native_ is null is picked up when the world adds the body. Impulses and velocities go
 * straight to the Bullet body and are dropped when there is none.
 */
#include "host/physics3d/body3d.h"

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/physics3d/bullet_objects.h"
#include "host/physics3d/physics3d_world.h"

namespace host {

Body3D::~Body3D() = default;

void Body3D::Describe(FieldVisitor& v) {
  v.Field("mass", mass_);
  v.Field("drag", drag_);
  v.Field("angularDrag", angularDrag_);
  v.Field("isKinematic", isKinematic_);
  v.Field("useGravity", useGravity_);
  v.Field("maxAngularSpeed", maxAngularSpeed_, Min{0});
  v.Method("SetKinematic", this, &Body3D::SetKinematic);
}

// Refresh compares the wanted state with native_ and adds or removes the body, so both hooks make
// the same call and a repeated one changes nothing.
void Body3D::OnEnable() {
  if (auto* w = host().Get<Physics3DWorld>()) w->Refresh(*this);
}

void Body3D::OnDisable() {
  if (auto* w = host().Get<Physics3DWorld>()) w->Refresh(*this);
}

void Body3D::Apply() {
  if (!native_) return;
  if (auto* w = host().Get<Physics3DWorld>()) w->ApplyBody(*this);
}

void Body3D::SetMass(float mass) {
  mass_ = mass;
  Apply();
}

void Body3D::SetDrag(float drag) {
  drag_ = drag;
  Apply();
}

void Body3D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  Apply();
}

void Body3D::SetUseGravity(bool use) {
  useGravity_ = use;
  Apply();
}

// The flag has to change before the world is told, because SwitchKinematic reads it to choose mass
// and pose handling.
void Body3D::SetKinematic(bool kinematic) {
  if (kinematic == isKinematic_) return;
  isKinematic_ = kinematic;
  if (!native_) return;
  if (auto* w = host().Get<Physics3DWorld>()) w->SwitchKinematic(*this);
}

void Body3D::AddImpulse(const Vec3& j) {
  if (!native_ || isKinematic_) return;
  native_->body->activate(true);
  native_->body->applyCentralImpulse(ToBt(j));
}

void Body3D::AddTorqueImpulse(const Vec3& t) {
  if (!native_ || isKinematic_) return;
  native_->body->activate(true);
  native_->body->applyTorqueImpulse(ToBt(t));
}

Vec3 Body3D::velocity() const { return native_ ? FromBt(native_->body->getLinearVelocity()) : Vec3{}; }

Vec3 Body3D::angularVelocity() const {
  return native_ ? FromBt(native_->body->getAngularVelocity()) : Vec3{};
}

void Body3D::SetVelocity(const Vec3& v) {
  if (!native_ || isKinematic_) return;
  native_->body->activate(true);
  native_->body->setLinearVelocity(ToBt(v));
}

void Body3D::SetAngularVelocity(const Vec3& w) {
  if (!native_ || isKinematic_) return;
  native_->body->activate(true);
  native_->body->setAngularVelocity(ToBt(w));
}

// A transform moved by code shows up here only once the world's next Push has copied it to Bullet.
Vec3 Body3D::position() const {
  return native_ ? FromBt(native_->body->getWorldTransform().getOrigin()) : transform().position();
}

Quat Body3D::rotation() const {
  return native_ ? FromBt(native_->body->getWorldTransform().getRotation()) : transform().rotation();
}

}  // namespace host
