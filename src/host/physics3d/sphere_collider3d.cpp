/*
 * Turns the radius and the object's scale into a ball, or reports the field and leaves the shape
 * unfilled.
 */
#include "host/physics3d/sphere_collider3d.h"

#include <algorithm>
#include <cmath>

namespace host {

void SphereCollider3D::Describe(FieldVisitor& v) {
  Collider3D::Describe(v);
  v.Field("radius", radius_);
}

void SphereCollider3D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void SphereCollider3D::BuildShape(Shape3D& out, Vec3 scale) {
  // Scale (1, -3, 2) gives s = 3, so radius 0.5 becomes 1.5.
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  // The negated test also catches a NaN radius; zero scale ends here too.
  if (!(radius_ * s > 0)) {
    ReportBadField("radius", "must be above 0; the sphere is left out");
    return;
  }
  out.kind = Shape3D::Kind::Sphere;
  out.center = Scale(center(), scale);
  out.radius = radius_ * s;
}

}  // namespace host
