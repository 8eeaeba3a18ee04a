#pragma once
// Ray casts against the running host's 3D world: solid colliders of bodies and scenery, never
// triggers. Results reflect the world as of the last physics step (and colliders added since).
// Without a 3D world they find nothing.
#include "host/core/fields.h"
#include "host/core/math.h"

namespace host {

class Collider3D;

struct RaycastHit3D {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider3D* collider = nullptr;
};

// The nearest hit along `direction` (any length but zero) within maxDistance, on the layers
// project.json names as the default query layers.
bool Raycast3D(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit3D& hit);
// The same on the layers of `mask` only.
bool Raycast3D(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit3D& hit, LayerMask mask);

}  // namespace host
