#pragma once
// The on-screen pause button: a tap pauses through the level manager; it fades almost out of
// sight while the joystick is held, and goes once the level is won or lost.
#include <vector>

#include "host/core/component.h"
#include "host/core/ref.h"
#include "host/ui/graphic.h"

namespace game {

class GameManager;

class PauseButton : public host::Component {
  HOST_COMPONENT(PauseButton)
 public:
  float showedPercent = 0.7f;
  float percent = 0.15f;
  std::vector<host::Ref<host::Graphic>> allGraphics;
  float currentPercent = 0;

  void Describe(host::FieldVisitor& v) override {
    v.Field("showedPercent", showedPercent);
    v.Field("percent", percent);
    v.Method("IsHidden", this, &PauseButton::IsHidden);
  }
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void IsHidden(bool isHidden) { currentPercent = isHidden ? percent : showedPercent; }

 private:
  host::Ref<GameManager> manager_;
  bool hadManager_ = false;
};

}  // namespace game
