/*
 * Holds the designer's fields and mirrors them into a Box2D body that exists only while the
 * component is simulated. Setters store their field first and touch Box2D only if there is a body;
 * ApplyAll carries the whole set across. Changes of mass, type or rotation lock end in ApplyMass.
 * Velocity changed by an impulse or a new type is copied by KeepVelocity, because velocity() reads
 * the world's copy.
 */
#include "host/physics2d/body2d.h"

#include <array>

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/physics2d/physics_world.h"
#include "host/physics2d/pose2d.h"

namespace host {
namespace {
constexpr std::array<const char*, 3> kTypeNames{"dynamic", "kinematic", "static"};
constexpr std::array<const char*, 2> kConstraintNames{"none", "frozen"};
constexpr float kFrozenMassFactor = 1e6f;

b2BodyType ToB2(Body2D::Type t) {
  switch (t) {
    case Body2D::Type::Kinematic: return b2_kinematicBody;
    case Body2D::Type::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}
}  // namespace

void Body2D::Describe(FieldVisitor& v) {
  v.Field("bodyType", bodyType_, kTypeNames);
  v.Field("mass", mass_, Min{0});
  v.Field("linearDrag", linearDrag_, Min{0});
  v.Field("angularDrag", angularDrag_, Min{0});
  v.Field("gravityScale", gravityScale_);
  v.Field("constraints", constraints_, kConstraintNames);
  v.Field("freezeRotation", freezeRotation_);
  v.Field("bullet", bullet_);
}

void Body2D::OnEnable() {
  if (auto* w = host().Get<Physics2DWorld>()) w->Refresh(*this);
}

void Body2D::OnDisable() {
  if (auto* w = host().Get<Physics2DWorld>()) w->Refresh(*this);
}

void Body2D::ApplyAll() {
  if (!body_) return;
  body_->SetType(ToB2(bodyType_));
  body_->SetLinearDamping(linearDrag_);
  body_->SetAngularDamping(angularDrag_);
  body_->SetGravityScale(gravityScale_);
  body_->SetBullet(bullet_);
  // A body that may not sleep is simulated at every step, even at rest.
  body_->SetSleepingAllowed(false);
  // Comes after SetType, which makes Box2D work out the mass from the fixtures again.
  ApplyMass();
}

void Body2D::ApplyMass() {
  // A changed rotation lock can change whether the body's facing matters, so the next step must
  // work it out again.
  turnChecked_ = false;
  if (!body_) return;
  body_->SetFixedRotation(freezeRotation_ || frozen());
  if (bodyType_ != Type::Dynamic) return;
  // Box2D spreads density over the fixtures' area; the designer sets the total mass.
  body_->ResetMassData();
  // Read after the reset: a body just unfrozen would otherwise still hold an inertia of 0, which
  // no factor brings back.
  b2MassData md;
  body_->GetMassData(&md);
  float m = mass_ > 0 ? mass_ : 1e-3f;
  // Inertia grows in proportion to mass: fixtures weighing 4 with a set mass of 2 give k = 0.5, so
  // the inertia is halved.
  float k = md.mass > 0 ? m / md.mass : m;
  md.mass = m;
  md.I *= k;
  if (frozen()) {
    md.mass *= kFrozenMassFactor;
    md.I = 0;
  }
  body_->SetMassData(&md);
}

void Body2D::KeepVelocity() {
  if (body_) (*states_)[handle_.slot].velocity = FromB2(body_->GetLinearVelocity());
}

void Body2D::SetBodyType(Type type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));  // a static body loses its velocity
  // The type change has replaced the designer's mass, so it is put back here.
  ApplyMass();
  KeepVelocity();
}

void Body2D::SetConstraints(Constraints c) {
  if (c == constraints_) return;
  constraints_ = c;
  ApplyMass();
}

void Body2D::SetMass(float mass) {
  mass_ = mass;
  ApplyMass();
}

void Body2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  ApplyMass();
}

void Body2D::SetLinearDrag(float drag) {
  linearDrag_ = drag;
  if (body_) body_->SetLinearDamping(drag);
}

void Body2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (body_) body_->SetAngularDamping(drag);
}

void Body2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Body2D::SetBullet(bool bullet) {
  bullet_ = bullet;
  if (!body_) return;
  body_->SetBullet(bullet);
  if (auto* w = host().Get<Physics2DWorld>()) w->UpdateContinuous();
}

float Body2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : 0; }

void Body2D::SetAngularVelocity(float degreesPerSecond) {
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// A force acts on the velocity during the next step, so the copy needs no update here; an impulse
// changes it at once.
void Body2D::AddForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter(ToB2(force), true);
}

void Body2D::AddImpulse(Vec2 impulse) {
  if (!body_) return;
  body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
  KeepVelocity();
}

void Body2D::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

// Only notes the target; another call before the step replaces it.
void Body2D::MovePosition(Vec2 target) {
  hasMoveTarget_ = true;
  moveTarget_ = ToB2(target);
}

Vec2 Body2D::position() const {
  return body_ ? FromB2(body_->GetPosition()) : transform().position().xy();
}

float Body2D::rotation() const {
  // A turn-free body faces where its transform does; Box2D's angle is not kept for it.
  return body_ && !turnFree_ ? body_->GetAngle() * kRadToDeg : PoseOf(transform()).q.GetAngle() * kRadToDeg;
}

}  // namespace host
