#pragma once
// A mechanism that only writes "SimpleActivation" to the log, to see that wiring fires.
#include "game/mechanisms/activatable.h"

namespace game {

class MechanismDebugPrint : public host::Component, public IActivatable {
  HOST_COMPONENT(MechanismDebugPrint)
 public:
  void Describe(host::FieldVisitor& v) override { v.Method("Activate", this, &MechanismDebugPrint::Activate); }
  void Activate() override;
};

}  // namespace game
