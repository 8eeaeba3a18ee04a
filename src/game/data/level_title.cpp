#include "game/data/level_title.h"

#include "game/data/level.h"
#include "host/core/host.h"
#include "host/services/localization.h"

namespace game {

std::string LevelTitle(host::Host& host, const Level& level) {
  auto* translations = host.Get<host::Localization>();
  return translations ? translations->TextOr("level." + level.currentSceneName, level.LevelName) : level.LevelName;
}

}  // namespace game
