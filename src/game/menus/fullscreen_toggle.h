#pragma once
// The settings panel's full-screen switch: Toggle flips the window between full screen and a
// window, stores the choice ("fullscreen", 1 or 0) for the next start, and shows it by its
// check mark.
#include "host/core/component.h"

namespace game {

class FullscreenToggle : public host::Component {
  HOST_COMPONENT(FullscreenToggle)
 public:
  static constexpr const char* kFullscreenKey = "fullscreen";

  host::Ref<host::SceneObject> checkMark;

  void Describe(host::FieldVisitor& v) override {
    v.Field("checkMark", checkMark);
    v.Method("Toggle", this, &FullscreenToggle::Toggle);
  }
  void OnFrame() override { ShowState(); }  // F11 switches too
  void Toggle();

 private:
  void ShowState();
};

}  // namespace game
