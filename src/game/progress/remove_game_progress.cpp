/*
 * Wipes the stores first, then resets the live progress record and writes it out as a new save, so
 * that neither the old file nor the values in memory bring the former progress back.
 */
#include "game/progress/remove_game_progress.h"

#include "game/progress/load_game.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/services/save_file_store.h"
#include "host/services/settings_store.h"

namespace game {

void RemoveGameProgress::OnEnable() {
  auto* settings = host().Get<host::SettingsStore>();
  auto* saves = host().Get<host::SaveFileStore>();
  if (settings) settings->DeleteAll();
  else Problem("no settings store; settings not erased");
  if (saves) saves->Erase(LoadGame::gameProgressIdentifierKey);
  else Problem("no save-file store; save files not erased");
  host::Log::Info("All Data Removed. Setting everything to default.");

  if (GameProgressData* progress = progressData.get()) {
    progress->BonesCollected = 0;
    for (auto& level : progress->AllLevels)
      if (level) {
        level->result = -1;
        level->stars = 0;
        level->Available = false;
      }
    for (auto& skin : progress->DogSkins)
      if (skin) skin->available = false;
  } else {
    Problem("progressData is not set");
  }
  // Comes after the loops above, which would lock the first level and take the default skin away
  // again.
  if (FirstLevel) FirstLevel->Available = true;
  else Problem("FirstLevel is not set");
  if (DefaultSkin) DefaultSkin->available = true;
  else Problem("DefaultSkin is not set");
  if (progressData && DefaultSkin) progressData->CurrentSkin = DefaultSkin->SkinName;
  if (progressData && FirstLevel) progressData->currentLevel = FirstLevel->currentSceneName;

  SetEnabled(false);
  // Set after DeleteAll, which would erase it.
  if (settings) settings->SetFloat("joystick_size", 0.5f);
  // Writes GameProgressData::instance, not progressData, so the reset reaches the file only when
  // both are the same record.
  LoadGame::SaveGameProgress();
}

}  // namespace game
