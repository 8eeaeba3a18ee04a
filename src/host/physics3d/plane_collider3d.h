#pragma once
// An endless flat ground through its object, facing the object's local -z (toward the
// viewer when the object is not turned). Always scenery, even under a body; its centre
// is ignored.
#include "host/physics3d/collider3d.h"

namespace host {

class PlaneCollider3D : public Collider3D {
  HOST_COMPONENT(PlaneCollider3D)
 public:
  void BuildShape(Shape3D& out, Vec3 scale) override;
  bool staticOnly() const override { return true; }
};

}  // namespace host
