#pragma once
// A box of `size`, turned by `angle` degrees about its centre, scaled by the object's scale.
#include "host/physics2d/collider2d.h"

namespace host {

class BoxCollider2D : public Collider2D {
  HOST_COMPONENT(BoxCollider2D)
 public:
  void Describe(FieldVisitor& v) override;
  void BuildShape(ColliderShape& out, Vec2 scale) override;
  void Validate(ContentRules& rules) override;

  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  float angle() const { return angle_; }
  void SetAngle(float degrees);

 private:
  Vec2 size_{1, 1};
  float angle_ = 0;
};

}  // namespace host
