/*
 * Sets only the kind, so scale has no effect here.
 */
#include "host/physics3d/plane_collider3d.h"

namespace host {

void PlaneCollider3D::BuildShape(Shape3D& out, Vec3) { out.kind = Shape3D::Kind::Plane; }

}  // namespace host
