#pragma once
// A convex polygon through `points` (x, y of each; z is ignored), in the object's frame.
// Box2D takes at most 8 corners; a concave outline becomes its convex hull.
#include <vector>

#include "host/physics2d/collider2d.h"

namespace host {

class PolygonCollider2D : public Collider2D {
  HOST_COMPONENT(PolygonCollider2D)
 public:
  void Describe(FieldVisitor& v) override;
  void BuildShape(ColliderShape& out, Vec2 scale) override;

  const std::vector<Vec3>& points() const { return points_; }
  void SetPoints(std::vector<Vec3> points);

 private:
  std::vector<Vec3> points_{{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
};

}  // namespace host
