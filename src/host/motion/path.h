#pragma once
// A designer-drawn path: points local to its object, joined by straight lines or by a smooth
// curve through every point, optionally closed into a ring. A disabled path is no path: the
// objects that follow it stay where they are.
#include <cstdint>
#include <vector>

#include "host/core/component.h"
#include "host/core/math.h"

namespace host {

class Path : public Component {
  HOST_COMPONENT(Path)
 public:
  std::vector<Vec3> points;  // local to this object, in drawing order
  bool smooth = false;       // a curve through the points instead of straight lines
  bool closed = false;       // the last point joins the first

  void Describe(FieldVisitor& v) override;

  // Length along the path in world units (0 with fewer than two points).
  float Length();
  // The world point `distance` along the path from its first point, held to 0..Length().
  Vec3 PointAt(float distance);
  // The unit world direction of travel at `distance` (zero where the path has no length).
  Vec3 DirectionAt(float distance);

 private:
  // The path as a world polyline with the distance along it at each vertex; rebuilt when
  // the points, the flags or the object's pose change.
  void Refresh();
  std::size_t SegmentAt(float distance) const;
  std::vector<Vec3> drawn_;
  bool drawnSmooth_ = false, drawnClosed_ = false;
  std::uint64_t drawnVersion_ = ~0ull;
  std::vector<Vec3> world_;
  std::vector<float> along_;
};

// The point at t (0..1) of the smooth span from p1 to p2, its tangents taken from p0 and p3.
Vec3 CurvePoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace host
