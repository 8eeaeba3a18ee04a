/*
 * Loads scenes by name: a given one, the main menu, or the one of the level held by GameManager or
 * of its successor, and reports a problem instead of loading when the level it needs is not there.
 */
#include "game/progress/level_load_from_menu.h"

#include "game/level/game_manager.h"
#include "host/core/host.h"
#include "host/core/log.h"

namespace game {

void LevelLoadFromMenu::LoadLevel(const std::string& Name) { host().LoadScene(Name); }

void LevelLoadFromMenu::LoadNextLevel() {
  GameManager* gm = GameManager::instance.get();
  Level* level = gm ? gm->LevelData.get() : nullptr;
  Level* next = level ? level->NextLevel.get() : nullptr;
  if (!next) {
    Problem("the level has no NextLevel to load");
    return;
  }
  host().LoadScene(next->currentSceneName);
}

host::Routine LevelLoadFromMenu::LoadNextLevelAfter(float seconds) {
  co_await host::Wait(seconds);
  // The next level is looked up after the wait, not before it.
  LoadNextLevel();
}

void LevelLoadFromMenu::RepeatLevel() {
  GameManager* gm = GameManager::instance.get();
  Level* level = gm ? gm->LevelData.get() : nullptr;
  if (!level) {
    Problem("no level manager with LevelData to repeat");
    return;
  }
  host().LoadScene(level->currentSceneName);
}

void LevelLoadFromMenu::ReturnToMainMenu() { host().LoadScene("MainMenu"); }

}  // namespace game
