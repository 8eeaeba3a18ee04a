#pragma once
// Triangles under construction, and the shapes that vector art and UI images are made of.
// Angles are degrees counter-clockwise from +x; a negative sweep runs clockwise.
#include <span>
#include <vector>

#include "host/render/painter.h"

namespace host {

struct Mesh {
  std::vector<PaintVertex> vertices;
  std::vector<int> indices;

  int Add(Vec2 p, Color c, Vec2 uv = {}) {
    vertices.push_back({p, c, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void Tri(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  void Clear() { vertices.clear(); indices.clear(); }
  bool Empty() const { return indices.empty(); }
};

// Curves are cut into `segments` per full turn; 0 keeps the fixed detail of the UI shapes
// (48 per turn, 8 per rounded corner, 12 per round join).
inline constexpr int kFixedDetail = 0;

// A full ellipse, or the pie slice from `startDeg` over `sweepDeg`.
void AddEllipse(Mesh& m, Vec2 centre, Vec2 radii, Color c, float startDeg = 0, float sweepDeg = 360,
                int segments = kFixedDetail);
// The band between two ellipses, whole or over a sweep.
void AddRing(Mesh& m, Vec2 centre, Vec2 outer, Vec2 inner, Color c, float startDeg = 0, float sweepDeg = 360);
void AddRoundedBox(Mesh& m, Vec2 min, Vec2 max, float radius, Color c);
// Any simple polygon, either winding (ear clipping).
void AddPolygon(Mesh& m, std::span<const Vec2> points, Color c);
// A line of the given width through the points, with round joins of `joinSegments` (none
// when negative; 0 is the fixed detail).
void AddPolyline(Mesh& m, std::span<const Vec2> points, float width, Color c, bool closed = false,
                 int joinSegments = kFixedDetail);
// Outline points of the shapes above, for outlines and hit tests.
std::vector<Vec2> EllipsePoints(Vec2 centre, Vec2 radii, float startDeg = 0, float sweepDeg = 360,
                                int segments = kFixedDetail);
std::vector<Vec2> RoundedBoxPoints(Vec2 min, Vec2 max, float radius, int segments = kFixedDetail);

// Segments per full turn for a curve of this radius in screen pixels: the cut stays within a
// fifth of a pixel of the true curve. Small curves get few, large ones many.
int SegmentsForRadius(float radiusPixels);
// Segments of a round join of this half width in screen pixels; -1 (no join) below half a
// pixel, where the gap between two segments never covers a pixel centre worth drawing.
int JoinSegmentsForRadius(float halfWidthPixels);

}  // namespace host
