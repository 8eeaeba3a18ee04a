/*
 * Writes a level title once at start, following the scene's GameManager to its LevelData and, with
 * displayNextLevel set, on to NextLevel; a missing link leaves the text as it was.
 */
#include "game/progress/display_current_level_name.h"

#include "game/data/level_title.h"
#include "game/level/game_manager.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/ui/text.h"

namespace game {

void DisplayCurrentLevelName::OnStart() {
  GameManager* gm = host().scene().FindFirst<GameManager>(true);
  if (!gm) return;
  Level* level = gm->LevelData.get();
  if (level && displayNextLevel) level = level->NextLevel.get();
  auto* text = object().GetComponent<host::Text>();
  if (level && text) text->SetText(LevelTitle(host(), *level));
}

}  // namespace game
