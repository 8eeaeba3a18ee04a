/*
 * Looks levels up in the one shared progress record and writes the outcome of story scenes into
 * it. RecordStorySeen marks the levels first, then moves the Continue scene, and saves last, so
 * that the save follows all its changes. While there is no record, the lookup gives null and the
 * Continue scene is left alone.
 */
#include "game/progress/story_progress.h"

#include <algorithm>

#include "game/data/game_progress_data.h"
#include "game/progress/load_game.h"
#include "host/core/host.h"
#include "host/core/log.h"

namespace game {

Level* LevelOfScene(const std::string& sceneName) {
  GameProgressData* progress = GameProgressData::instance.get();
  if (!progress) return nullptr;
  for (auto& level : progress->AllLevels)
    if (level && level->currentSceneName == sceneName) return level.get();
  return nullptr;
}

void SetContinueScene(const std::string& sceneName) {
  GameProgressData* progress = GameProgressData::instance.get();
  if (!progress || sceneName.empty() || progress->currentLevel == sceneName) return;
  progress->currentLevel = sceneName;
  host::Log::Info("New current level name is " + sceneName);
}

void RecordStorySeen(host::Host& host, Level& scene, Level* next, float seconds) {
  (void)host;
  scene.Available = true;
  // A time of at least a tenth, so that "seen" never reads as the 0 of a level never played.
  float t = std::max(seconds, 0.1f);
  // A result of 0 or less counts as no time yet; after that only a shorter one replaces it: 40
  // then 25 stores 25, and a later 30 changes nothing.
  if (scene.result <= 0 || t < scene.result) scene.result = t;
  scene.stars = 3;
  if (next) {
    next->Available = true;
    SetContinueScene(next->currentSceneName);
  }
  LoadGame::SaveGameProgress();
}

}  // namespace game
