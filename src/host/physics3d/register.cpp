/*
 * Adds the body and the concrete collider types to the given registry; the base Collider3D is not
 * added, so a new collider type needs its own line here.
 */
#include "host/physics3d/register.h"

#include "host/content/component_registry.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/box_collider3d.h"
#include "host/physics3d/capsule_collider3d.h"
#include "host/physics3d/mesh_collider3d.h"
#include "host/physics3d/plane_collider3d.h"
#include "host/physics3d/sphere_collider3d.h"

namespace host {

void RegisterPhysics3DComponents(ComponentRegistry& registry) {
  registry.Add<Body3D>();
  registry.Add<BoxCollider3D>();
  registry.Add<SphereCollider3D>();
  registry.Add<CapsuleCollider3D>();
  registry.Add<PlaneCollider3D>();
  registry.Add<MeshCollider3D>();
}

}  // namespace host
