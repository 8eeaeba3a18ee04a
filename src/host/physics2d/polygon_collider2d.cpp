/*
 * Turns the authored outline into a scaled Box2D polygon. SetPoints stores new points and
 * announces the change; BuildShape passes at most 64 of them on and judges the outline by the
 * corner count it gets back.
 */
#include "host/physics2d/polygon_collider2d.h"

#include <algorithm>
#include <array>

namespace host {

void PolygonCollider2D::Describe(FieldVisitor& v) {
  Collider2D::Describe(v);
  v.Field("points", points_);
}

void PolygonCollider2D::SetPoints(std::vector<Vec3> points) {
  points_ = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::BuildShape(ColliderShape& out, Vec2 scale) {
  std::array<b2Vec2, 64> pts;
  std::size_t n = std::min(points_.size(), pts.size());
  if (points_.size() > pts.size()) ReportBadField("points", "has more than 64 points; the rest are ignored");
  // The offset is added before scaling, so it grows with the object: x 0.5 with offset 1 and scale
  // 2 gives 3.
  for (std::size_t i = 0; i < n; ++i)
    pts[i] = b2Vec2((points_[i].x + offset().x) * scale.x, (points_[i].y + offset().y) * scale.y);
  int corners = out.SetPolygon(std::span<const b2Vec2>(pts.data(), n));
  // Only the outline as authored is content's fault; a zero scale is not.
  if (corners == 0 && scale.x != 0 && scale.y != 0)
    ReportBadField("points", "spans no area (needs 3 points not on one line); a box round them stands in");
  else if (corners > b2_maxPolygonVertices)
    ReportBadField("points", "has more than 8 corners; 8 of its hull are kept");
}

}  // namespace host
