/*
 * Forwards ray casts to the current host's 3D world, looked up anew on each call, so no pointer is
 * kept that could outlive its host.
 */
#include "host/physics3d/raycast3d.h"

#include "host/core/host.h"
#include "host/physics3d/physics3d_world.h"

namespace host {
namespace {
const Physics3DWorld* World() {
  Host* h = Host::Current();
  return h ? h->Get<Physics3DWorld>() : nullptr;
}
}  // namespace

bool Raycast3D(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit3D& hit) {
  const auto* w = World();
  // Without a world this stops before settings() is read, leaving hit untouched.
  return w && w->Raycast(origin, direction, maxDistance, w->settings().queryLayers, hit);
}

bool Raycast3D(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit3D& hit, LayerMask mask) {
  const auto* w = World();
  return w && w->Raycast(origin, direction, maxDistance, mask.value, hit);
}

}  // namespace host
