#pragma once
// A cutscene scene's controller: reaching the cutscene unlocks it and the level after it and
// saves at once, so quitting mid-cutscene keeps the next level; Escape (back), Menu or the
// gamepad's Start held shows the pause screen, and a fresh press or its own controls close it.
#include "game/data/level.h"
#include "game/level/pause_keys.h"
#include "host/core/component.h"
#include "host/core/content_rules.h"
#include "host/core/scene_object.h"

namespace game {

class CutSceneLogicControl : public host::Component {
  HOST_COMPONENT(CutSceneLogicControl)

  host::Ref<Level> thisLevel;  // its NextLevel must be set
  host::Ref<host::SceneObject> PauseScreen;

  void Describe(host::FieldVisitor& v) override {
    v.Field("thisLevel", thisLevel, host::Required{});
    v.Field("PauseScreen", PauseScreen, host::Required{});
    v.Method("LoadNextLevel", this, &CutSceneLogicControl::LoadNextLevel);
  }

  void Validate(host::ContentRules& rules) override {
    if (thisLevel && !thisLevel->NextLevel)
      rules.Problem("thisLevel", "names " + thisLevel->path() + ", whose NextLevel is not set");
  }
  void OnStart() override;
  void OnFrame() override;

  // Wired by designers to the continue control or the end of the cutscene's animation.
  void LoadNextLevel();

 private:
  Level* NextLevelOrLog(const char* doing) const;
  bool pauseScreenMissingLogged_ = false;
  bool leaving_ = false;
  PauseKeys pauseKeys_;
};

}  // namespace game
