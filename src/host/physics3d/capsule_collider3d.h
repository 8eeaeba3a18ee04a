#pragma once
// A capsule round the collider's centre: `height` from end to end (caps included) along the
// local axis `direction` ("x", "y" or "z"), `radius` round it. A height below twice the
// radius makes a ball.
#include "host/physics3d/collider3d.h"

namespace host {

class CapsuleCollider3D : public Collider3D {
  HOST_COMPONENT(CapsuleCollider3D)
 public:
  enum class Direction { X, Y, Z };

  void Describe(FieldVisitor& v) override;
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);
  void BuildShape(Shape3D& out, Vec3 scale) override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Direction direction_ = Direction::Z;
};

}  // namespace host
