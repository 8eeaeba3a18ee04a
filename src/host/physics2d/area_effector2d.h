#pragma once
// Pushes the bodies inside its trigger along one direction: `forceAngle` degrees from the
// object's x axis (turning the object turns the push).
#include "host/physics2d/effector2d.h"

namespace host {

class AreaEffector2D : public Effector2D {
  HOST_COMPONENT(AreaEffector2D)
 public:
  void Describe(FieldVisitor& v) override;
  Vec2 ForceOn(Vec2 center) const override;

  float forceAngle() const { return forceAngle_; }
  void SetForceAngle(float degrees) { forceAngle_ = degrees; }

 private:
  float forceAngle_ = 0;
};

}  // namespace host
