#pragma once
// Caps the spin of the 3D body on its object before each physics step. A thrown thing's
// tumble reads as a tumble only up to a few turns a second; faster, it flickers, and a light
// body's huge spin turns into a shove along the ground when it lands.
#include "host/core/component.h"

namespace game {

class SpinLimit : public host::Component {
  HOST_COMPONENT(SpinLimit)
 public:
  float maxAngularSpeed = 25;  // radians per second

  void Describe(host::FieldVisitor& v) override { v.Field("maxAngularSpeed", maxAngularSpeed); }
  void OnPhysicsStep() override;
};

}  // namespace game
