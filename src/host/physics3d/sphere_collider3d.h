#pragma once
// A ball round the collider's centre; the object's largest scale sets its radius.
#include "host/physics3d/collider3d.h"

namespace host {

class SphereCollider3D : public Collider3D {
  HOST_COMPONENT(SphereCollider3D)
 public:
  void Describe(FieldVisitor& v) override;
  float radius() const { return radius_; }
  void SetRadius(float radius);
  void BuildShape(Shape3D& out, Vec3 scale) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace host
