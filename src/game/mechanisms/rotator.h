#pragma once
// Spins its object about its own y axis at `speed` degrees per second.
#include "host/core/component.h"

namespace game {

class Rotator : public host::Component {
  HOST_COMPONENT(Rotator)
 public:
  float speed = 0;

  void Describe(host::FieldVisitor& v) override;
  void OnFrame() override;
};

}  // namespace game
