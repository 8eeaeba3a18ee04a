#pragma once
// Fires when the Space key is let go: holding it does nothing, each release fires once.
#include "game/mechanisms/activators.h"

namespace game {

class KeyboardKeyActivator : public Activators {
  HOST_COMPONENT(KeyboardKeyActivator)
 public:
  void OnFrame() override;
};

}  // namespace game
