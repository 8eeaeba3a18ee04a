#pragma once
// A 3D rigid body simulated by Bullet: thrown bones, sticks carried and dropped. Solid
// colliders on its object and on descendants without a body of their own become its shape.
// A dynamic body's pose is written back to its transform after every physics step; a
// kinematic one follows its transform (moved by code, or carried by a parent) and pushes
// dynamic bodies out of its way. Velocities are in units per second and radians per second.
#include <cstdint>

#include "host/core/component.h"
#include "host/core/math.h"

namespace host {

struct Body3DNative;  // the Bullet side, kept by Physics3DWorld

class Body3D : public Component {
  HOST_COMPONENT(Body3D)
 public:
  ~Body3D() override;

  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear damping: the velocity falls by 1 / (1 + dt * drag) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool useGravity() const { return useGravity_; }
  // A cap on the spin, in radians per second, applied before each step; 0: none. A thrown
  // thing's tumble reads as a tumble only up to a few turns a second; faster, it flickers, and
  // a light body's huge spin turns into a shove along the ground when it lands.
  float maxAngularSpeed() const { return maxAngularSpeed_; }
  void SetMaxAngularSpeed(float radiansPerSecond) { maxAngularSpeed_ = radiansPerSecond; }
  void SetUseGravity(bool use);
  // A kinematic body ignores gravity, impulses, velocities set by code and contacts; its
  // velocity is how fast its transform moved in the last step. Switching back keeps the
  // velocity it was carried with, so a dropped stick flies on.
  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);

  // Change the velocity by j / mass (and the spin by the inverse inertia times t) at once.
  void AddImpulse(const Vec3& j);
  void AddTorqueImpulse(const Vec3& t);
  Vec3 velocity() const;
  Vec3 angularVelocity() const;
  void SetVelocity(const Vec3& v);
  void SetAngularVelocity(const Vec3& w);
  // Where Bullet holds the body (its transform's pose when it is not simulated).
  Vec3 position() const;
  Quat rotation() const;

  // In the Bullet world (enabled on an active object, with a 3D world present).
  bool simulated() const { return native_ != nullptr; }

 private:
  friend class Physics3DWorld;
  void Apply();  // every field to the Bullet body

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float maxAngularSpeed_ = 0;

  Body3DNative* native_ = nullptr;
};

}  // namespace host
