/*
 * Builds a box from the authored size and the object's scale, and makes no shape when an axis has
 * no extent.
 */
#include "host/physics3d/box_collider3d.h"

#include <cmath>

namespace host {

void BoxCollider3D::Describe(FieldVisitor& v) {
  Collider3D::Describe(v);
  v.Field("size", size_);
}

void BoxCollider3D::SetSize(const Vec3& size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider3D::BuildShape(Shape3D& out, Vec3 scale) {
  Vec3 half = Scale(size_, scale) * 0.5f;
  // A mirrored object has a negative scale: size 2 at scale -3 gives -3, which becomes a half
  // extent of 3.
  half = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
  if (!(half.x > 0 && half.y > 0 && half.z > 0)) {
    ReportBadField("size", "must be above 0 on every axis; the box is left out");
    return;
  }
  out.kind = Shape3D::Kind::Box;
  out.center = Scale(center(), scale);
  out.halfExtents = half;
}

}  // namespace host
