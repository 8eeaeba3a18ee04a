/*
 * Unlocks the cutscene's level and its successor on start, switches the pause screen from the
 * pause keys each frame, and loads the successor on LoadNextLevel. The unlocking and the loading
 * both get the successor through NextLevelOrLog, which logs what is unset and returns null.
 */
#include "game/story/cut_scene_logic_control.h"

#include "game/progress/load_game.h"
#include "host/core/host.h"
#include "host/core/log.h"

namespace game {

Level* CutSceneLogicControl::NextLevelOrLog(const char* doing) const {
  if (!thisLevel) {
    Problem(std::string("thisLevel is not set; ") + doing + " skipped");
    return nullptr;
  }
  if (!thisLevel->NextLevel)
    Problem("thisLevel.NextLevel is not set (" + thisLevel->path() + "); " + doing + " skipped");
  return thisLevel->NextLevel.get();
}

void CutSceneLogicControl::OnStart() {
  Level* next = NextLevelOrLog("unlocking the next level");
  // A missing next level does not end the work here: this level is still unlocked and saved.
  if (!thisLevel) return;
  thisLevel->Available = true;
  if (next) next->Available = true;
  LoadGame::SaveGameProgress();
}

void CutSceneLogicControl::OnFrame() {
  PauseKeys::Action action = pauseKeys_.Read(PauseScreen && PauseScreen->activeSelf());
  if (action == PauseKeys::Action::None) return;
  if (PauseScreen) {
    PauseScreen->SetActive(action == PauseKeys::Action::Pause);
  } else if (!pauseScreenMissingLogged_) {
    // OnFrame runs every frame, so the problem is logged only at the first key action.
    pauseScreenMissingLogged_ = true;
    Problem("PauseScreen is not set");
  }
}

void CutSceneLogicControl::LoadNextLevel() {
  if (Level* next = NextLevelOrLog("loading the next level")) host().LoadScene(next->currentSceneName);
}

}  // namespace game
