/*
 * Turns a list of local points into a world-space polyline and answers queries by distance along
 * it. Refresh() rebuilds world_ and along_, the running length at each point, when the points, the
 * flags or the transform's version differ from the last build. The public queries call it first,
 * then find the segment holding the distance and work within it.
 */
#include "host/motion/path.h"

#include <algorithm>

#include "host/core/transform.h"

namespace host {

namespace {
constexpr int kCurveSamples = 16;  // straight pieces per span of a smooth path
}

void Path::Describe(FieldVisitor& v) {
  v.Field("points", points);
  v.Field("smooth", smooth);
  v.Field("closed", closed);
}

// A Catmull-Rom curve: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only shape the bend.
// Neighbouring spans therefore meet at the drawn points.
Vec3 CurvePoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

void Path::Refresh() {
  std::uint64_t version = transform().Version();
  if (version == drawnVersion_ && drawn_ == points && drawnSmooth_ == smooth && drawnClosed_ == closed) return;
  drawnVersion_ = version;
  drawn_ = points;
  drawnSmooth_ = smooth;
  drawnClosed_ = closed;

  std::vector<Vec3> local;
  std::size_t n = points.size();
  if (n == 1) local = points;
  if (n >= 2) {
    // A closed path has one more span, from the last point back to the first: 4 points give 4
    // spans, or 3 when open.
    std::size_t spans = closed ? n : n - 1;
    // Neighbours beyond the ends wrap on a closed path and repeat the end point on an open one.
    // With 4 points, at(-1) is point 3 or point 0. The added n is needed because % keeps a
    // negative sign.
    auto at = [&](long i) {
      if (closed) return points[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
      return points[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
    };
    for (std::size_t s = 0; s < spans; ++s) {
      long i = static_cast<long>(s);
      if (!smooth) {
        local.push_back(at(i));
        continue;
      }
      // Stops short of t = 1, which is the next span's start, so no point is doubled; the push
      // after the loop supplies the final end.
      for (int k = 0; k < kCurveSamples; ++k)
        local.push_back(CurvePoint(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(k) / kCurveSamples));
    }
    local.push_back(at(static_cast<long>(spans)));
  }
  world_.clear();
  along_.clear();
  // Lengths are measured after the transform, so they include its scale. Pieces of 3 and 4 units
  // give along_ = 0, 3, 7.
  for (const Vec3& p : local) {
    world_.push_back(transform().TransformPoint(p));
    along_.push_back(along_.empty() ? 0.0f : along_.back() + Distance(world_[world_.size() - 2], world_.back()));
  }
}

float Path::Length() {
  Refresh();
  return along_.empty() ? 0.0f : along_.back();
}

std::size_t Path::SegmentAt(float distance) const {
  // The segment [i, i + 1] whose span holds `distance`.
  auto it = std::upper_bound(along_.begin(), along_.end(), distance);
  std::size_t i = it == along_.begin() ? 0 : static_cast<std::size_t>(it - along_.begin()) - 1;
  // Needs at least two points, or size() - 2 would wrap around. With along_ = 0, 3, 7, distance 3
  // falls in segment 1, and 7 is pulled back from 2 to 1.
  return std::min(i, along_.size() - 2);
}

Vec3 Path::PointAt(float distance) {
  Refresh();
  if (world_.empty()) return transform().position();
  if (world_.size() == 1) return world_[0];
  distance = std::clamp(distance, 0.0f, along_.back());
  std::size_t i = SegmentAt(distance);
  float span = along_[i + 1] - along_[i];
  // Distance 5 on 0, 3, 7 is (5 - 3) / 4 = 0.5 of the way through segment 1. A span of 0 would
  // divide by zero.
  return span > 0 ? Lerp(world_[i], world_[i + 1], (distance - along_[i]) / span) : world_[i];
}

Vec3 Path::DirectionAt(float distance) {
  Refresh();
  if (world_.size() < 2) return {};
  distance = std::clamp(distance, 0.0f, along_.back());
  std::size_t i = SegmentAt(distance);
  // A zero-length piece (two points drawn on top of each other) takes the next one that has length.
  for (std::size_t j = i; j + 1 < world_.size(); ++j)
    if (along_[j + 1] > along_[j]) return (world_[j + 1] - world_[j]).Normalized();
  // Nothing ahead has length, so this searches back from i down to 0. If the whole path is a
  // single spot, the result is the zero vector.
  for (std::size_t j = i + 1; j-- > 0;)
    if (along_[j + 1] > along_[j]) return (world_[j + 1] - world_[j]).Normalized();
  return {};
}

}  // namespace host
