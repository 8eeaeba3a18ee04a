/*
 * On start, sets the result of the level held by the scene's GameManager to 0, without saving.
 * Validate reports in advance the same missing manager or LevelData that makes OnStart log a
 * problem and stop.
 */
#include "game/progress/unlock_special_level.h"

#include "game/level/game_manager.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"

namespace game {

void UnlockSpecialLevel::Validate(host::ContentRules& rules) {
  GameManager* gm = rules.FindFirst<GameManager>();
  if (!gm || !gm->LevelData) rules.Problem("", "the scene has no level manager with LevelData");
}

void UnlockSpecialLevel::OnStart() {
  GameManager* gm = host().scene().FindFirst<GameManager>();
  Level* level = gm ? gm->LevelData.get() : nullptr;
  if (!level) {
    Problem("no level manager with LevelData in the scene");
    return;
  }
  level->result = 0;
}

}  // namespace game
