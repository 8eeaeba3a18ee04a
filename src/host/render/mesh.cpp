#include "host/render/mesh.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Scales the detail to the sweep, with a floor of 3: at 48 per turn, 90 degrees gets 12 segments,
// and 10 degrees gets 3 rather than 2.
int Segments(float sweepDeg, int perTurn) {
  if (perTurn <= 0) perTurn = 48;
  return std::max(3, static_cast<int>(std::ceil(std::fabs(sweepDeg) / 360.0f * static_cast<float>(perTurn))));
}

Vec2 OnEllipse(Vec2 c, Vec2 r, float deg) {
  float a = deg * kDegToRad;
  return {c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)};
}

// Twice the signed area of the triangle a, b, c: positive when it turns counter-clockwise, 0 when
// the points lie on one line.
float Cross2(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Works for either winding, and a point on an edge counts as inside because zeros are neither
// negative nor positive.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float d1 = Cross2(a, b, p), d2 = Cross2(b, c, p), d3 = Cross2(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

int SegmentsForRadius(float r) {
  constexpr float kTolerance = 0.2f;  // pixels between the cut and the curve
  // Tiny radii leave early: acos has no value for an argument below -1, and a radius of 0 would
  // divide by zero.
  if (r <= kTolerance * 2) return 8;
  // A chord of a circle cut n times strays r * (1 - cos(pi / n)) from the curve; this solves for
  // n. A radius of 20 gives 22.2, rounded up to 23.
  float n = std::ceil(3.14159265f / std::acos(1 - kTolerance / r));
  return static_cast<int>(std::clamp(n, 8.0f, 256.0f));
}

int JoinSegmentsForRadius(float h) {
  if (h < 0.5f) return -1;
  return std::clamp(SegmentsForRadius(h), 4, 12);
}

std::vector<Vec2> EllipsePoints(Vec2 centre, Vec2 radii, float startDeg, float sweepDeg, int segments) {
  int n = Segments(sweepDeg, segments);
  bool full = std::fabs(sweepDeg) >= 360;
  std::vector<Vec2> pts;
  // A full turn leaves out the end point, which would repeat the first; a partial sweep needs both
  // ends, so it has n + 1 points.
  for (int i = 0; i < (full ? n : n + 1); ++i) pts.push_back(OnEllipse(centre, radii, startDeg + sweepDeg * i / n));
  return pts;
}

void AddEllipse(Mesh& m, Vec2 centre, Vec2 radii, Color c, float startDeg, float sweepDeg, int segments) {
  if (sweepDeg == 0) return;
  bool full = std::fabs(sweepDeg) >= 360;
  auto pts = EllipsePoints(centre, radii, startDeg, sweepDeg, segments);
  int mid = m.Add(centre, c);
  int first = static_cast<int>(m.vertices.size());
  for (Vec2 p : pts) m.Add(p, c);
  int n = static_cast<int>(pts.size());
  for (int i = 0; i + 1 < n; ++i) m.Tri(mid, first + i, first + i + 1);
  if (full) m.Tri(mid, first + n - 1, first);
}

void AddRing(Mesh& m, Vec2 centre, Vec2 outer, Vec2 inner, Color c, float startDeg, float sweepDeg) {
  if (sweepDeg == 0) return;
  bool full = std::fabs(sweepDeg) >= 360;
  auto o = EllipsePoints(centre, outer, startDeg, sweepDeg);
  auto in = EllipsePoints(centre, inner, startDeg, sweepDeg);
  int n = static_cast<int>(o.size());
  int first = static_cast<int>(m.vertices.size());
  // Outer and inner points alternate, so pair i sits at first + 2 * i and the one after it. Both
  // outlines have the same count because they share sweep and detail.
  for (int i = 0; i < n; ++i) {
    m.Add(o[i], c);
    m.Add(in[i], c);
  }
  for (int i = 0; i < (full ? n : n - 1); ++i) {
    int a = first + 2 * i, b = first + 2 * ((i + 1) % n);
    m.Tri(a, a + 1, b);
    m.Tri(b, a + 1, b + 1);
  }
}

std::vector<Vec2> RoundedBoxPoints(Vec2 min, Vec2 max, float radius, int segments) {
  // At most half the shorter side, so corners cannot overlap: a 10 by 4 box gets a radius of 2 at
  // most.
  float r = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
  if (r <= 0) return {min, {max.x, min.y}, max, {min.x, max.y}};
  int perCorner = segments <= 0 ? 8 : std::max(2, (segments + 3) / 4);
  std::vector<Vec2> pts;
  const Vec2 centres[4] = {{max.x - r, min.y + r}, {max.x - r, max.y - r}, {min.x + r, max.y - r}, {min.x + r, min.y + r}};
  // Starts at the lower right corner and goes counter-clockwise, a quarter turn each. With 8 cuts
  // per corner that makes 9 points each, 36 in all.
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= perCorner; ++i)
      pts.push_back(OnEllipse(centres[k], {r, r}, -90.0f + 90.0f * k + 90.0f * static_cast<float>(i) / static_cast<float>(perCorner)));
  return pts;
}

void AddRoundedBox(Mesh& m, Vec2 min, Vec2 max, float radius, Color c) {
  float r = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
  if (r <= 0) {
    // An upright quad (a, b, c), (a, c, d): a painter fills that as a rectangle.
    int a = m.Add(min, c), b = m.Add({max.x, min.y}, c), k = m.Add(max, c), d = m.Add({min.x, max.y}, c);
    m.Tri(a, b, k);
    m.Tri(a, k, d);
    return;
  }
  // A rounded box is convex: a fan from its centre over the outline of RoundedBoxPoints,
  // written straight into the mesh (this runs for every panel every frame).
  constexpr int kPerCorner = 8;
  int mid = m.Add((min + max) * 0.5f, c);
  int first = static_cast<int>(m.vertices.size());
  const Vec2 centres[4] = {{max.x - r, min.y + r}, {max.x - r, max.y - r}, {min.x + r, max.y - r}, {min.x + r, min.y + r}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= kPerCorner; ++i)
      m.Add(OnEllipse(centres[k], {r, r}, -90.0f + 90.0f * k + 90.0f * static_cast<float>(i) / kPerCorner), c);
  int n = static_cast<int>(m.vertices.size()) - first;
  for (int i = 0; i < n; ++i) m.Tri(mid, first + i, first + (i + 1) % n);
}

// Cuts off one corner at a time, whose triangle holds no other remaining point, until three
// corners are left. Fewer than 3 points add nothing.
void AddPolygon(Mesh& m, std::span<const Vec2> points, Color c) {
  int n = static_cast<int>(points.size());
  if (n < 3) return;
  float area = 0;
  // Sums to twice the signed area; its sign tells the winding, which the corner test below relies
  // on.
  for (int i = 0; i < n; ++i) area += Cross2({}, points[i], points[(i + 1) % n]);
  int first = static_cast<int>(m.vertices.size());
  for (Vec2 p : points) m.Add(p, c);
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = area >= 0 ? i : n - 1 - i;  // counter-clockwise
  int guard = 0;
  while (idx.size() > 3 && guard++ < n * n) {
    int k = static_cast<int>(idx.size());
    bool clipped = false;
    for (int i = 0; i < k; ++i) {
      int a = idx[(i + k - 1) % k], b = idx[i], d = idx[(i + 1) % k];
      // Corners on a straight line are skipped too, as their triangle would have no area.
      if (Cross2(points[a], points[b], points[d]) <= 0) continue;  // reflex corner
      bool empty = true;
      for (int j : idx)
        if (j != a && j != b && j != d && InTriangle(points[j], points[a], points[b], points[d])) {
          empty = false;
          break;
        }
      if (!empty) continue;
      m.Tri(first + a, first + b, first + d);
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting outline: fill what remains as a fan
  }
  // Also adds the last triangle of a normal outline: a square loses corner 0 as triangle 3, 0, 1,
  // and 1, 2, 3 is left for here.
  for (std::size_t i = 1; i + 1 < idx.size(); ++i) m.Tri(first + idx[0], first + idx[i], first + idx[i + 1]);
}

void AddPolyline(Mesh& m, std::span<const Vec2> points, float width, Color c, bool closed, int joinSegments) {
  int n = static_cast<int>(points.size());
  if (n < 2 || width <= 0) return;
  float h = width * 0.5f;
  int segs = closed ? n : n - 1;
  for (int i = 0; i < segs; ++i) {
    Vec2 a = points[i], b = points[(i + 1) % n];
    Vec2 d = (b - a).Normalized();
    // Repeated points have no direction to widen along, so they get no quad.
    if (d == Vec2{}) continue;
    // The direction turned a quarter left, half the width long: for a line of width 4 running
    // along +x it is (0, 2).
    Vec2 side{-d.y * h, d.x * h};
    int v = m.Add(a + side, c);
    m.Add(a - side, c);
    m.Add(b - side, c);
    m.Add(b + side, c);
    m.Tri(v, v + 1, v + 2);
    m.Tri(v, v + 2, v + 3);
  }
  // Round joins where segments meet.
  if (joinSegments < 0) return;
  int js = joinSegments == 0 ? 12 : joinSegments;
  // An open line gets discs only at its inner points, so its two ends stay flat; a closed one gets
  // them at every point.
  for (int i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
    int mid = m.Add(points[i], c);
    int first = static_cast<int>(m.vertices.size());
    for (int k = 0; k < js; ++k) m.Add(OnEllipse(points[i], {h, h}, 360.0f * static_cast<float>(k) / static_cast<float>(js)), c);
    for (int k = 0; k < js; ++k) m.Tri(mid, first + k, first + (k + 1) % js);
  }
}

}  // namespace host
