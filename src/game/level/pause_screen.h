#pragma once
// The pause screen's own behaviour: while it is shown, game time stands still; its resume
// button hides it again. (Loading another scene from it also ends the pause.)
#include "host/core/component.h"
#include "host/core/time.h"

namespace game {

class PauseScreen : public host::Component {
  HOST_COMPONENT(PauseScreen)
 public:
  void Describe(host::FieldVisitor& v) override { v.Method("Resume", this, &PauseScreen::Resume); }
  void OnEnable() override { host::Time::SetTimeScale(0); }
  void OnDisable() override { host::Time::SetTimeScale(1); }
  void Resume() { object().SetActive(false); }
};

}  // namespace game
