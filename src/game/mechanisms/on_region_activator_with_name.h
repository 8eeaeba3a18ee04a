#pragma once
// Fires when the object named `activatorName` enters its trigger area and again when it leaves.
#include <string>

#include "game/mechanisms/activators.h"

namespace host {
class Collider2D;
}

namespace game {

class OnRegionActivatorWithName : public Activators {
  HOST_COMPONENT(OnRegionActivatorWithName)
 public:
  std::string activatorName = "ActivateIfNameIs";

  void Describe(host::FieldVisitor& v) override;
  void OnTriggerBegin(host::Collider2D& other) override;
  void OnTriggerEnd(host::Collider2D& other) override;
};

}  // namespace game
