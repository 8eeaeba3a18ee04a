#pragma once
// Spins its object about its own axes while `isRotating`: `rotateDirection` gives the Euler
// angle rates (degrees per second) per axis, scaled by `rotateSpeed`.
#include "host/core/component.h"
#include "host/core/math.h"

namespace game {

class WheelController : public host::Component {
  HOST_COMPONENT(WheelController)
 public:
  host::Vec3 rotateDirection{};
  float rotateSpeed = 0;
  bool isRotating = false;

  void Describe(host::FieldVisitor& v) override;
  void OnFrame() override;
};

}  // namespace game
