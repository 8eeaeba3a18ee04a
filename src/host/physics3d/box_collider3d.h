#pragma once
// A box of `size` round the collider's centre, turned with its object.
#include "host/physics3d/collider3d.h"

namespace host {

class BoxCollider3D : public Collider3D {
  HOST_COMPONENT(BoxCollider3D)
 public:
  void Describe(FieldVisitor& v) override;
  Vec3 size() const { return size_; }
  void SetSize(const Vec3& size);
  void BuildShape(Shape3D& out, Vec3 scale) override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace host
