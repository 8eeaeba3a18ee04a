#include "host/physics2d/point_effector2d.h"

#include <algorithm>
#include <array>

#include "host/core/transform.h"

namespace host {
namespace {
constexpr std::array<const char*, 3> kModeNames{"constant", "inverseLinear", "inverseSquared"};
// Below this (scaled) distance the fall-off stops growing, so the force stays finite at the centre.
constexpr float kMinDistance = 0.1f;
}  // namespace

void PointEffector2D::Describe(FieldVisitor& v) {
  Effector2D::Describe(v);
  v.Field("distanceScale", distanceScale_);
  v.Field("forceMode", forceMode_, kModeNames);
}

Vec2 PointEffector2D::ForceOn(Vec2 center) const {
  Vec2 away = center - transform().position().xy();
  float d = std::max(away.Length() * distanceScale_, kMinDistance);
  float f = Magnitude();
  if (forceMode_ == ForceMode::InverseLinear) f /= d;
  else if (forceMode_ == ForceMode::InverseSquared) f /= d * d;
  return away.Normalized() * f;
}

}  // namespace host
