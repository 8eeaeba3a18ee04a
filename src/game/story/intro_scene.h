#pragma once
// The intro: shown for one second of game time, then the main menu.
#include "host/core/component.h"
#include "host/core/content_rules.h"

namespace game {

class IntroScene : public host::Component {
  HOST_COMPONENT(IntroScene)

  void Validate(host::ContentRules& rules) override {
    if (std::string error = rules.CheckName(host::NameKind::Scene, "MainMenu"); !error.empty()) rules.Problem("", error);
  }
  void OnStart() override { StartRoutine(GoToMainMenu()); }

 private:
  host::Routine GoToMainMenu();
};

}  // namespace game
