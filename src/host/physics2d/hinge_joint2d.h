#pragma once
// Pins its object's 2D body to another body (or to the world) at one point, about which the
// body may turn: a gate leaf on its post, a wheel on an axle. The joint exists while this
// component is enabled on an active object and both bodies are in the physics world; it is
// made again when they come back.
//
// Designer fields: "connectedBody" (an object with a Body2D; none pins to the world),
// "anchor" (the pin in this object's frame), "useLimits" with "lowerAngle" and "upperAngle"
// (degrees, relative to how the two stood when the joint was made), "enableCollision" (whether
// the two bodies still collide with each other).
#include "host/core/component.h"
#include "host/core/math.h"
#include "host/core/ref.h"

class b2Joint;

namespace host {

class Body2D;

class HingeJoint2D : public Component {
  HOST_COMPONENT(HingeJoint2D)
 public:
  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<Body2D> connectedBody;
  Vec2 anchor{0, 0};
  bool useLimits = false;
  float lowerAngle = -90;
  float upperAngle = 90;
  bool enableCollision = false;

  // Whether the joint is in the world now.
  bool joined() const { return joint_ != nullptr; }
  // How far the body has turned about the pin since the joint was made, in degrees.
  float angle() const;

 private:
  friend class Physics2DWorld;
  b2Joint* joint_ = nullptr;           // kept by Physics2DWorld
  const Body2D* joinedTo_ = nullptr;   // the connected body the joint was made with
};

}  // namespace host
