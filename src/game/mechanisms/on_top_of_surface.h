#pragma once
// Keeps `ControlledObject` on a 3D surface: every physics step a ray from (own position −
// `RayDirection`) along `RayDirection`, reaching 2 × `Distance`, finds the surface, and the
// object is put at the hit point + `Correction` (or, with `OnlyZ`, only the hit's depth is
// taken). A step whose ray finds nothing (or a zero `RayDirection`, which casts none) leaves the
// object where it is rather than dropping it at the world origin.
#include "host/core/component.h"
#include "host/core/math.h"
#include "host/core/ref.h"

namespace game {

class OnTopOfSurface : public host::Component {
  HOST_COMPONENT(OnTopOfSurface)
 public:
  host::Vec3 RayDirection{};
  float Distance = 0;
  host::Vec3 Correction{};
  bool OnlyZ = false;
  host::Ref<host::SceneObject> ControlledObject;

  void Describe(host::FieldVisitor& v) override;
  void OnPhysicsStep() override;
  // Where the ray meets the surface this step; false when it meets nothing.
  bool SurfacePoint(host::Vec3& point) const;

 private:
};

}  // namespace game
