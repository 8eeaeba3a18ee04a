#pragma once
// A collider's shape as Box2D sees it: a circle or a convex polygon, in the frame of the body
// it belongs to (or of its own object when it has no body). The same shape serves as the
// fixture's shape and as the host index's standalone shape.
#include <span>

#include <box2d/box2d.h>

namespace host {

struct ColliderShape {
  bool isCircle = true;
  b2CircleShape circle;
  b2PolygonShape polygon;

  ColliderShape() {
    circle.m_radius = 0.5f;
    polygon.SetAsBox(0.5f, 0.5f);
  }
  const b2Shape& get() const {
    if (isCircle) return circle;
    return polygon;
  }
  void SetCircle(b2Vec2 center, float radius);
  void SetBox(b2Vec2 halfExtents, b2Vec2 center, float angle);
  // The convex hull of the points (at most 8 of its corners are kept); returns the hull's
  // corner count. When the points span no area the shape becomes a thin box round them
  // and 0 is returned.
  int SetPolygon(std::span<const b2Vec2> points);
  // Re-expresses the shape in another frame; `rel` is the shape's frame seen from that frame.
  void TransformBy(const b2Transform& rel);
  b2AABB Bounds(const b2Transform& xf) const;
};

// A circle's box, as b2CircleShape::ComputeAABB makes it, without the virtual call.
inline b2AABB CircleBox(b2Vec2 center, float radius) {
  b2AABB box;
  box.lowerBound.Set(center.x - radius, center.y - radius);
  box.upperBound.Set(center.x + radius, center.y + radius);
  return box;
}

// Smallest extent a shape is given, so that Box2D never meets a shape without area.
constexpr float kMinShapeExtent = 1e-3f;

}  // namespace host
