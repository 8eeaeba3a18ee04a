/*
 * Copies the active scene's name into the shared progress record and requests a save, from a free
 * function that the component calls at start.
 */
#include "game/progress/update_current_scene_name.h"

#include "game/data/game_progress_data.h"
#include "game/progress/load_game.h"
#include "host/core/host.h"
#include "host/core/log.h"

namespace game {

void RecordCurrentScene(host::Host& host) {
  GameProgressData* progress = GameProgressData::instance.get();
  if (!progress) return;
  // Set ahead of the save, which would otherwise miss the new name.
  progress->currentLevel = host.activeSceneName();
  host::Log::Info("New current level name is " + progress->currentLevel);
  LoadGame::SaveGameProgress();
}

void UpdateCurrentSceneName::OnStart() { RecordCurrentScene(host()); }

}  // namespace game
