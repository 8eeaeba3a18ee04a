#pragma once
// Fires the trigger parameter `anim_trigger` of the animation controller on its own object.
#include <string>

#include "game/mechanisms/activatable.h"

namespace game {

class ActivateSetAnimTrigger : public host::Component, public IActivatable {
  HOST_COMPONENT(ActivateSetAnimTrigger)
 public:
  std::string anim_trigger;

  void Describe(host::FieldVisitor& v) override;
  void Activate() override;

 private:
};

}  // namespace game
