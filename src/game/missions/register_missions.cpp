#include "game/missions/sheeps_inside_corral.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterMissionTypes() { host::ComponentRegistry::Instance().Add<SheepsInsideCorral>(); }

}  // namespace game
