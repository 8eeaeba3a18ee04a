#pragma once
// The park farmer's hands, for his throw clip to call: PickUp when the hand takes the stick,
// Throw when it lets go.
#include "game/story/park_stick.h"
#include "host/core/component.h"

namespace game {

class ParkFarmer : public host::Component {
  HOST_COMPONENT(ParkFarmer)
 public:
  host::Ref<ParkStick> ps;

  void Describe(host::FieldVisitor& v) override;
  void PickUp();
  void Throw();

 private:
  ParkStick* Stick() const;
};

}  // namespace game
