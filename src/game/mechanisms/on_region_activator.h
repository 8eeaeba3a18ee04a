#pragma once
// Fires when anything enters its trigger area and again when it leaves.
#include "game/mechanisms/activators.h"

namespace host {
class Collider2D;
}

namespace game {

class OnRegionActivator : public Activators {
  HOST_COMPONENT(OnRegionActivator)
 public:
  void OnTriggerBegin(host::Collider2D&) override { ActivateMechanisms(); }
  void OnTriggerEnd(host::Collider2D&) override { ActivateMechanisms(); }
};

}  // namespace game
