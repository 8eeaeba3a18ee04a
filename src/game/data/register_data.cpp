/*
 * Adds the five asset types to the shared registry and hooks CheckLevels into the content checks
 * as "levels". A new asset type needs its own Add call here.
 */
#include "game/data/chapter.h"
#include "game/data/dog_skin.h"
#include "game/data/game_progress_data.h"
#include "game/data/level.h"
#include "game/data/level_check.h"
#include "game/data/player_info.h"
#include "game/register.h"
#include "host/content/asset_registry.h"
#include "host/content/checker.h"

namespace game {

void RegisterDataTypes() {
  auto& registry = host::AssetRegistry::Instance();
  registry.Add<Level>();
  registry.Add<Chapter>();
  registry.Add<DogSkin>();
  registry.Add<PlayerInfo>();
  registry.Add<GameProgressData>();
  host::AddContentCheck("levels", CheckLevels);
}

}  // namespace game
