#pragma once
// A button: a click (pointer down and up on it) runs the designer-wired `onClick` calls, then
// the C++ `onClickCallbacks`, while it is interactable. Its target graphic (by default the
// graphic on the same object) is tinted normal, hovered (the pointer is over it), pressed or
// disabled; a tint above 1 brightens.
#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/wired_calls.h"
#include "host/ui/graphic.h"

namespace host {

class Button : public Component {
  HOST_COMPONENT(Button)
 public:
  enum class Transition { None, ColorTint };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color hoverColor{1.18f, 1.18f, 1.18f, 1};
  Color pressedColor{0.7f, 0.7f, 0.7f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  WiredCalls onClick;
  CallbackList onClickCallbacks;
  bool navigable = true;              // takes the keyboard's and gamepad's focus
  std::string clickSound = "click";  // plays on a click; none when empty

  void Describe(FieldVisitor& v) override;
  void OnCreate() override;
  void OnDisable() override;
  void OnLateFrame() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

  // Runs the click as a tap would (nothing when not interactable or not active).
  void Click();
  void SetInteractable(bool on);
  bool pressed() const { return pressed_; }
  bool hovered() const { return hovered_; }

 private:
  void ApplyTint();
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace host
