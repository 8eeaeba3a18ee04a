#pragma once
// A circle; its radius grows with the larger of the object's x and y scale.
#include "host/physics2d/collider2d.h"

namespace host {

class CircleCollider2D : public Collider2D {
  HOST_COMPONENT(CircleCollider2D)
 public:
  void Describe(FieldVisitor& v) override;
  void Validate(ContentRules& rules) override;
  void BuildShape(ColliderShape& out, Vec2 scale) override;

  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  float radius_ = 0.5f;
};

}  // namespace host
