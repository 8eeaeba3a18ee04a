/*
 * Builds a collider's circle, box or polygon, moves it between frames and gives its bounds. Every
 * size passes through a minimum extent, and a point set is first reduced to its convex hull; a
 * hull too thin to be a polygon becomes a box instead. Each setter leaves the inactive shape's old
 * data in place, so readers go by isCircle or get().
 */
#include "host/physics2d/collider_shape.h"

#include <algorithm>
#include <array>
#include <vector>

namespace host {
namespace {

float Cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// Andrew's monotone chain; collinear and near-duplicate points dropped. Counter-clockwise.
int ConvexHull(std::span<const b2Vec2> in, std::array<b2Vec2, 64>& hull) {
  // Input is cut off at 64 distinct points; later ones are ignored. The scratch array h needs
  // twice that, since the lower and upper chains share it.
  std::array<b2Vec2, 64> pts;
  int n = 0;
  for (b2Vec2 p : in) {
    if (n == static_cast<int>(pts.size())) break;
    bool dup = false;
    // Points closer than half a linear slop count as one.
    for (int i = 0; i < n && !dup; ++i) dup = b2DistanceSquared(p, pts[i]) < 0.25f * b2_linearSlop * b2_linearSlop;
    if (!dup) pts[n++] = p;
  }
  if (n < 3) return 0;
  std::sort(pts.begin(), pts.begin() + n, [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::array<b2Vec2, 128> h;
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 1e-7f) --k;
    h[k++] = pts[i];
  }
  // The bound lower keeps the upper chain from popping the end of the lower one. Points all on one
  // line leave m at 2, which SetPolygon rejects.
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross(h[k - 2], h[k - 1], pts[i]) <= 1e-7f) --k;
    h[k++] = pts[i];
  }
  int m = k - 1;  // the last point repeats the first
  for (int i = 0; i < m; ++i) hull[i] = h[i];
  return m;
}

float Area(const b2Vec2* v, int n) {
  float a = 0;
  for (int i = 0; i < n; ++i) a += b2Cross(v[i], v[(i + 1) % n]);
  return 0.5f * a;
}

}  // namespace

void ColliderShape::SetCircle(b2Vec2 center, float radius) {
  isCircle = true;
  circle.m_p = center;
  circle.m_radius = std::max(radius, kMinShapeExtent);
}

void ColliderShape::SetBox(b2Vec2 half, b2Vec2 center, float angle) {
  isCircle = false;
  polygon.SetAsBox(std::max(half.x, kMinShapeExtent), std::max(half.y, kMinShapeExtent), center, angle);
}

int ColliderShape::SetPolygon(std::span<const b2Vec2> points) {
  std::array<b2Vec2, 64> hull;
  int n = ConvexHull(points, hull);
  if (n >= 3 && Area(hull.data(), n) > 100 * kMinShapeExtent * kMinShapeExtent) {
    int found = n;
    if (n > b2_maxPolygonVertices) {
      // Keep corners spread evenly round the hull.
      std::array<b2Vec2, b2_maxPolygonVertices> kept;
      // With n = 12 this keeps corners 0, 1, 3, 4, 6, 7, 9 and 10: distinct and still
      // counter-clockwise.
      for (int i = 0; i < b2_maxPolygonVertices; ++i) kept[i] = hull[i * n / b2_maxPolygonVertices];
      std::copy(kept.begin(), kept.end(), hull.begin());
      n = b2_maxPolygonVertices;
    }
    isCircle = false;
    polygon.Set(hull.data(), n);
    return found;
  }
  b2Vec2 lo(0, 0), hi(0, 0);
  if (!points.empty()) {
    // Starting from the first point keeps the origin out of the box. Points (0,0) and (2,0) give
    // centre (1,0) and half extents (1,0), the zero then raised to kMinShapeExtent.
    lo = hi = points[0];
    for (b2Vec2 p : points) {
      lo = b2Min(lo, p);
      hi = b2Max(hi, p);
    }
  }
  SetBox(0.5f * (hi - lo), 0.5f * (hi + lo), 0);
  return 0;
}

void ColliderShape::TransformBy(const b2Transform& rel) {
  if (isCircle) {
    circle.m_p = b2Mul(rel, circle.m_p);
    return;
  }
  for (int i = 0; i < polygon.m_count; ++i) {
    polygon.m_vertices[i] = b2Mul(rel, polygon.m_vertices[i]);
    // Normals are directions, so they take the rotation without the translation.
    polygon.m_normals[i] = b2Mul(rel.q, polygon.m_normals[i]);
  }
  polygon.m_centroid = b2Mul(rel, polygon.m_centroid);
}

b2AABB ColliderShape::Bounds(const b2Transform& xf) const {
  b2AABB box;
  get().ComputeAABB(&box, xf, 0);
  return box;
}

}  // namespace host
