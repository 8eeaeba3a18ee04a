#pragma once
// The intro: shown for one second of game time, then the main menu.
#include "host/core/component.h"

namespace game {

class IntroScene : public host::Component {
  HOST_COMPONENT(IntroScene)

  void OnStart() override { StartRoutine(GoToMainMenu()); }

 private:
  host::Routine GoToMainMenu();
};

}  // namespace game
