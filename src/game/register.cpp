/*
 * Runs the registration functions once per process, host types first; later calls do nothing.
 */
#include "game/register.h"

#include "host/setup/host_types.h"

namespace game {

void RegisterGameTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work, so a call made during registration also returns at once.
  done = true;
  host::RegisterHostTypes();
  RegisterDataTypes();
  RegisterProgressTypes();
  RegisterStoryTypes();
  RegisterLevelTypes();
  RegisterActorTypes();
  RegisterMissionTypes();
  RegisterMechanismTypes();
  RegisterSceneryTypes();
  RegisterCameraTypes();
  RegisterMenuTypes();
  RegisterAutopilotTypes();
}

}  // namespace game
