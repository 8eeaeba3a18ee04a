/*
 * Casts a ray each physics step from near the component's own position and places a separate
 * controlled object by the hit.
 */
#include "game/mechanisms/on_top_of_surface.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/physics3d/raycast3d.h"

namespace game {

void OnTopOfSurface::Describe(host::FieldVisitor& v) {
  v.Field("RayDirection", RayDirection);
  v.Field("Distance", Distance);
  v.Field("Correction", Correction);
  v.Field("OnlyZ", OnlyZ);
  v.Field("ControlledObject", ControlledObject);
}

bool OnTopOfSurface::SurfacePoint(host::Vec3& point) const {
  host::RaycastHit3D hit;
  host::Vec3 direction = RayDirection * 2.0f;
  if (direction.LengthSquared() <= 0 || Distance <= 0) return false;
  // With the position at z 0, RayDirection (0, 0, 1) and Distance 3, the ray starts at z -1 and
  // reaches z 5, so a surface just behind the position is found too. `point` is written only on a
  // hit, so callers must test the result first.
  if (!host::Raycast3D(transform().position() - RayDirection, direction, Distance * 2, hit)) return false;
  point = hit.point;
  return true;
}

void OnTopOfSurface::OnPhysicsStep() {
  host::SceneObject* controlled = ControlledObject.get();
  if (!controlled) {
    Problem("ControlledObject names no object");
    return;
  }
  host::Vec3 point;
  if (!SurfacePoint(point)) return;
  if (OnlyZ) {
    host::Vec3 own = controlled->transform().position();
    point = {own.x, own.y, point.z};
  }
  controlled->transform().SetPosition(point + Correction);
}

}  // namespace game
