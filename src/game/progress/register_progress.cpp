/*
 * Makes the progress component types known to the shared ComponentRegistry, one Add call per type;
 * each header is included because Add takes the component's type as its template argument.
 */
#include "game/progress/display_current_level_name.h"
#include "game/progress/level_load_from_menu.h"
#include "game/progress/load_game.h"
#include "game/progress/remove_game_progress.h"
#include "game/progress/unlock_special_level.h"
#include "game/progress/update_current_scene_name.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterProgressTypes() {
  auto& registry = host::ComponentRegistry::Instance();
  registry.Add<LoadGame>();
  registry.Add<RemoveGameProgress>();
  registry.Add<LevelLoadFromMenu>();
  registry.Add<UpdateCurrentSceneName>();
  registry.Add<UnlockSpecialLevel>();
  registry.Add<DisplayCurrentLevelName>();
}

}  // namespace game
