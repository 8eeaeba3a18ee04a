/*
 * Turns the radius and inherited offset into a circle shape, storing a new radius before
 * ShapeChanged so that a rebuild reads it.
 */
#include "host/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/core/content_limits.h"
#include "host/core/content_rules.h"

namespace host {

void CircleCollider2D::Describe(FieldVisitor& v) {
  Collider2D::Describe(v);
  v.Field("radius", radius_, Min{0});
}

void CircleCollider2D::Validate(ContentRules& rules) {
  if (!(radius_ <= kMaxColliderExtent))
    rules.Problem("radius", "is larger than " + std::to_string(int(kMaxColliderExtent)) + " m; no collider may be");
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShape(ColliderShape& out, Vec2 scale) {
  if (!(radius_ > 0)) ReportBadField("radius", "must be above 0; a tiny circle stands in");
  // One factor serves both axes, since the shape must stay round: scale (-2, 1) doubles the
  // radius, while the offset is scaled per axis.
  float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
  Vec2 c{offset().x * scale.x, offset().y * scale.y};
  out.SetCircle(b2Vec2(c.x, c.y), radius_ * s);
}

}  // namespace host
