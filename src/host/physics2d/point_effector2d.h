#pragma once
// Pushes the bodies inside its trigger away from the object's position (a negative
// forceMagnitude pulls them in). With inverseLinear or inverseSquared the force falls off with
// the distance times distanceScale.
#include "host/physics2d/effector2d.h"

namespace host {

class PointEffector2D : public Effector2D {
  HOST_COMPONENT(PointEffector2D)
 public:
  enum class ForceMode { Constant, InverseLinear, InverseSquared };

  void Describe(FieldVisitor& v) override;
  Vec2 ForceOn(Vec2 center) const override;

  float distanceScale() const { return distanceScale_; }
  void SetDistanceScale(float s) { distanceScale_ = s; }
  ForceMode forceMode() const { return forceMode_; }
  void SetForceMode(ForceMode m) { forceMode_ = m; }

 private:
  float distanceScale_ = 1;
  ForceMode forceMode_ = ForceMode::Constant;
};

}  // namespace host
