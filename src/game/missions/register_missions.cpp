/*
 * Adds the mission component types to the shared ComponentRegistry, one Add call per type, so a
 * type joins the set by including its header here and adding a line to the function.
 */
#include "game/missions/check_indicator.h"
#include "game/missions/corral_voice.h"
#include "game/missions/gates_locker.h"
#include "game/missions/protection_mission.h"
#include "game/missions/set_gates_freeze.h"
#include "game/missions/shearing_station.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterMissionTypes() {
  auto& r = host::ComponentRegistry::Instance();
  r.Add<SheepsInsideCorral>();
  r.Add<ProtectionMission>();
  r.Add<CorralVoice>();
  r.Add<GatesLocker>();
  r.Add<SetGatesFreeze>();
  r.Add<CheckIndicator>();
  r.Add<ShearingStation>();
}

}  // namespace game
