#include "game/missions/corral_voice.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterMissionTypes() {
  auto& r = host::ComponentRegistry::Instance();
  r.Add<SheepsInsideCorral>();
  r.Add<CorralVoice>();
}

}  // namespace game
