/*
 * Offers scene loading to content as named methods through Describe, and has Validate check the
 * fixed menu scene's name. LoadNextLevel is bound under one name in two forms, one immediate and
 * one taking a delay in seconds. The delayed form runs as a routine on this component and ends in
 * the immediate one.
 */
#pragma once
// Scene changes for the buttons of a level's win and pause screens.
#include <string>

#include "host/core/component.h"
#include "host/core/content_rules.h"

namespace game {

class LevelLoadFromMenu : public host::Component {
  HOST_COMPONENT(LevelLoadFromMenu)
 public:
  void Describe(host::FieldVisitor& v) override {
    v.Method("LoadLevel", this, &LevelLoadFromMenu::LoadLevel, host::SceneName{});
    v.Method("LoadNextLevel", this, &LevelLoadFromMenu::LoadNextLevelNow);
    v.Method("LoadNextLevel", this, &LevelLoadFromMenu::LoadNextLevelIn);
    v.Method("RepeatLevel", this, &LevelLoadFromMenu::RepeatLevel);
    v.Method("ReturnToMainMenu", this, &LevelLoadFromMenu::ReturnToMainMenu);
  }
  // Its menu button leads to the fixed scene "MainMenu".
  void Validate(host::ContentRules& rules) override {
    if (std::string error = rules.CheckName(host::NameKind::Scene, "MainMenu"); !error.empty()) rules.Problem("", error);
  }
  void LoadLevel(const std::string& Name);
  void LoadNextLevel();
  void LoadNextLevel(float seconds) { StartRoutine(LoadNextLevelAfter(seconds)); }
  void RepeatLevel();
  void ReturnToMainMenu();

 private:
  // These two give the LoadNextLevel overloads distinct names, so that Describe can take the
  // address of each without having to say which signature is meant.
  void LoadNextLevelNow() { LoadNextLevel(); }
  void LoadNextLevelIn(float seconds) { LoadNextLevel(seconds); }
  host::Routine LoadNextLevelAfter(float seconds);
};

}  // namespace game
