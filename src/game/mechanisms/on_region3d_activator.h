#pragma once
// Fires when the object named `ActivatorName` enters its 3D trigger region; leaving does nothing.
// Without a name it never fires, and says so once.
#include <string>

#include "game/mechanisms/activators.h"

namespace host {
class Collider3D;
}

namespace game {

class OnRegion3DActivator : public Activators {
  HOST_COMPONENT(OnRegion3DActivator)
 public:
  std::string ActivatorName;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnTriggerBegin3D(host::Collider3D& other) override;
};

}  // namespace game
