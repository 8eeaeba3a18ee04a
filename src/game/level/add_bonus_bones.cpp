/*
 * Raises the manager's bonesAmount on start. GameManager sets that count in OnCreate, so this must
 * run later; on a win, whatever exceeds the level's rewardAmount is paid as found bones.
 */
#include "game/level/add_bonus_bones.h"

#include "game/level/game_manager.h"
#include "host/core/content_rules.h"
#include "host/core/log.h"

namespace game {

void AddBonusBones::Validate(host::ContentRules& rules) {
  if (!rules.FindFirst<GameManager>()) rules.Problem("", "the scene has no level manager to add bones to");
}

void AddBonusBones::OnStart() {
  GameManager* gm = GameManager::instance.get();
  if (!gm) {
    Problem("the scene has no level manager");
    return;
  }
  gm->bonesAmount += BonusBonesForLevel;
  host::Log::Info(std::to_string(BonusBonesForLevel) + " Bonus bones has been added.");
}

}  // namespace game
