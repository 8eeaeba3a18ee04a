/*
 * A matching contact and a wired Activate() share SetActiveObjects(), but only the contact goes on
 * to invoke the callbacks.
 */
#include "game/mechanisms/set_active_on_trigger_enter.h"

#include "game/mechanisms/activation_sequence.h"
#include "host/physics2d/collider2d.h"

namespace game {

void SetActiveOnTriggerEnter::Describe(host::FieldVisitor& v) {
  v.Field("activatorName", activatorName);
  v.Field("timer", timer);
  v.Field("isActive", isActive);
  v.Field("onActivate", onActivateCalls);
  v.Field("ObjectsToSetActive", ObjectsToSetActive);
  v.Method("Activate", this, &SetActiveOnTriggerEnter::Activate);
  // Both described names lead to the same switching.
  v.Method("SetActiveObjects", this, &SetActiveOnTriggerEnter::SetActiveObjects);
}

void SetActiveOnTriggerEnter::OnTriggerBegin(host::Collider2D& other) {
  if (other.object().name != activatorName) return;
  SetActiveObjects();
  // Wired calls run before the code subscribers. Neither waits for the routine started above, so
  // objects with a delay may not have switched yet.
  onActivateCalls.Invoke();
  onActivate.Invoke();
}

void SetActiveOnTriggerEnter::Activate() { SetActiveObjects(); }

void SetActiveOnTriggerEnter::SetActiveObjects() {
  StartRoutine(SwitchObjectsInTurn(ObjectsToSetActive, timer, isActive));
}

}  // namespace game
