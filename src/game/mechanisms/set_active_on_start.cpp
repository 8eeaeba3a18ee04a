/*
 * Passes its fields to SwitchObjectsInTurn and runs that as a routine, so the waits between
 * objects do not hold up OnStart.
 */
#include "game/mechanisms/set_active_on_start.h"

#include "game/mechanisms/activation_sequence.h"

namespace game {

void SetActiveOnStart::Describe(host::FieldVisitor& v) {
  v.Field("timerBetweenActivations", timerBetweenActivations);
  v.Field("ObjectsToActivate", ObjectsToActivate);
  v.Field("IsActive", IsActive);
}

void SetActiveOnStart::OnStart() {
  StartRoutine(SwitchObjectsInTurn(ObjectsToActivate, timerBetweenActivations, IsActive));
}

}  // namespace game
