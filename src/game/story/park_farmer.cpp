/*
 * Passes the two calls of the throw clip on to the ParkStick in `ps`. The reference is looked up
 * at each call, and an unset one is reported and the call skipped.
 */
#include "game/story/park_farmer.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void ParkFarmer::Describe(host::FieldVisitor& v) {
  v.Field("ps", ps, host::Required{});
  v.Method("PickUp", this, &ParkFarmer::PickUp);
  v.Method("Throw", this, &ParkFarmer::Throw);
}

ParkStick* ParkFarmer::Stick() const {
  ParkStick* stick = ps.get();
  if (!stick) Problem("ps is not set; the throw moves no stick");
  return stick;
}

void ParkFarmer::PickUp() {
  if (ParkStick* stick = Stick()) stick->PickUpStick();
}

void ParkFarmer::Throw() {
  if (ParkStick* stick = Stick()) stick->ThrowStickAway();
}

}  // namespace game
