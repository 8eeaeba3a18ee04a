/*
 * Builds a capsule from radius, height and axis under the object's scale; each setter stores its
 * value and has a shape already in the world rebuilt.
 */
#include "host/physics3d/capsule_collider3d.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {
namespace {
constexpr std::array<const char*, 3> kDirectionNames{"x", "y", "z"};
}

void CapsuleCollider3D::Describe(FieldVisitor& v) {
  Collider3D::Describe(v);
  v.Field("radius", radius_);
  v.Field("height", height_);
  v.Field("direction", direction_, kDirectionNames);
}

void CapsuleCollider3D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider3D::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider3D::SetDirection(Direction d) {
  direction_ = d;
  ShapeChanged();
}

void CapsuleCollider3D::BuildShape(Shape3D& out, Vec3 scale) {
  int axis = static_cast<int>(direction_);
  float s[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  // The radius grows with the larger of the two scales across the axis.
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  // With axis z and scale (2, 3, 4), radius 0.5 becomes 1.5 and height 2 becomes 8.
  float r = radius_ * across;
  if (!(r > 0)) {
    ReportBadField("radius", "must be above 0; the capsule is left out");
    return;
  }
  if (!(height_ >= 0)) ReportBadField("height", "must not be below 0; a ball stands in");
  out.kind = Shape3D::Kind::Capsule;
  out.center = Scale(center(), scale);
  out.radius = r;
  // Raising the height to two radii keeps the straight part from going below zero, and it turns a
  // negative height into a ball.
  out.height = std::max(height_ * s[axis], 2 * r);
  out.axis = axis;
}

}  // namespace host
