#include "game/progress/display_current_level_name.h"

#include "game/level/game_manager.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/services/localization.h"
#include "host/ui/text.h"

namespace game {

void DisplayCurrentLevelName::OnStart() {
  GameManager* gm = host().scene().FindFirst<GameManager>(true);
  if (!gm) return;
  Level* level = gm->LevelData.get();
  if (level && displayNextLevel) level = level->NextLevel.get();
  auto* text = object().GetComponent<host::Text>();
  if (!level || !text) return;
  // A level's name in the player's language is the entry "level.<its scene>".
  auto* translations = host().Get<host::Localization>();
  text->SetText(translations ? translations->TextOr("level." + level->currentSceneName, level->LevelName) : level->LevelName);
}

}  // namespace game
