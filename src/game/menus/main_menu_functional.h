#pragma once
// The main menu's own controls: one panel open at a time ("levels", "settings", "shop" are
// bool parameters of the menu's animation controller, whose states slide the panels), new
// game, continue (hidden until a level has been won), quit (also the Escape key), and the
// joystick-size slider.
#include <string>

#include "host/anim/animator.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/ui/slider.h"

namespace game {

class MainMenuFunctional : public host::Component {
  HOST_COMPONENT(MainMenuFunctional)
 public:
  // The stored-settings keys of the joystick.
  static inline const std::string PrefNameJoystickSize = "joystick_size";
  static inline const std::string PrefNameJoystickUsed = "joystick_use";

  host::Ref<host::Animator> anim;
  host::Ref<host::Slider> sliderJoystickSize;
  // Shown only once a level has been won: on a fresh profile there is nothing to continue.
  host::Ref<host::SceneObject> continueButton;
  float joystickSize = 1.0f;

  void Describe(host::FieldVisitor& v) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void OpenMenuPanel(const std::string& panelName);
  void SetDefaultState(bool show);
  void StartNewGame();
  void ContinueButton();
  void QuitGame();
  void OnJoystickSizeChanged(host::Slider& slider);
};

}  // namespace game
