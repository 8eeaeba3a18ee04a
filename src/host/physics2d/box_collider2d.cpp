/*
 * Turns the size, angle and inherited offset into a box shape in the object's own frame. Each
 * setter stores its value before it calls ShapeChanged, so that a rebuild reads the new one.
 */
#include "host/physics2d/box_collider2d.h"

#include <cmath>
#include <string>

#include "host/core/content_limits.h"
#include "host/core/content_rules.h"

namespace host {

void BoxCollider2D::Describe(FieldVisitor& v) {
  Collider2D::Describe(v);
  v.Field("size", size_);
  v.Field("angle", angle_);
}

void BoxCollider2D::Validate(ContentRules& rules) {
  // The test is a negated <= so that a NaN size is reported too.
  if (!(std::fabs(size_.x) <= kMaxColliderExtent && std::fabs(size_.y) <= kMaxColliderExtent))
    rules.Problem("size", "is larger than " + std::to_string(int(kMaxColliderExtent)) + " m on an axis; no collider may be");
}

void BoxCollider2D::SetSize(Vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::SetAngle(float degrees) {
  angle_ = degrees;
  ShapeChanged();
}

void BoxCollider2D::BuildShape(ColliderShape& out, Vec2 scale) {
  if (!(size_.x > 0 && size_.y > 0)) ReportBadField("size", "must be above 0 on both axes; a thin box stands in");
  Vec2 c{offset().x * scale.x, offset().y * scale.y};
  // A mirrored object turns the box the other way.
  float a = angle_ * kDegToRad * ((scale.x < 0) != (scale.y < 0) ? -1.0f : 1.0f);
  // Half extents stay positive under mirroring: size (2, 1) at scale (-3, 1) gives (3, 0.5).
  b2Vec2 half(0.5f * std::fabs(size_.x * scale.x), 0.5f * std::fabs(size_.y * scale.y));
  out.SetBox(half, b2Vec2(c.x, c.y), a);
}

}  // namespace host
