#include "game/missions/check_indicator.h"
#include "game/missions/gates_locker.h"
#include "game/missions/set_gates_freeze.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterMissionTypes() {
  auto& registry = host::ComponentRegistry::Instance();
  registry.Add<SheepsInsideCorral>();
  registry.Add<GatesLocker>();
  registry.Add<SetGatesFreeze>();
  registry.Add<CheckIndicator>();
}

}  // namespace game
