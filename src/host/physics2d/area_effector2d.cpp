/*
 * Adds the object's own angle to the field's; the body's centre is ignored, so the direction is
 * the same throughout the area.
 */
#include "host/physics2d/area_effector2d.h"

#include <cmath>

#include "host/physics2d/pose2d.h"

namespace host {

void AreaEffector2D::Describe(FieldVisitor& v) {
  v.Field("forceAngle", forceAngle_);
  Effector2D::Describe(v);
}

Vec2 AreaEffector2D::ForceOn(Vec2) const {
  float a = forceAngle_ * kDegToRad + PoseOf(transform()).q.GetAngle();
  return Vec2{std::cos(a), std::sin(a)} * Magnitude();
}

}  // namespace host
