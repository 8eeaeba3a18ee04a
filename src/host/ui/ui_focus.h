#pragma once
// Menus without a pointer: the arrows or the gamepad's d-pad move a focus between the buttons
// on screen, and Enter or the gamepad's south button presses the focused one. The focus shows
// once a key or gamepad button has been used, starting on the first button in hierarchy order
// (so Escape into the pause screen lands on its first button), and hides at the next pointer
// press. Only buttons that a tap on their centre would press take the focus: none hidden
// behind another screen. Buttons that are not `navigable` (the pause button during play) are passed over, so
// the arrows steer the dog while no screen with buttons is up. Runs in the input phase, after
// the UI event system.
#include "host/core/ref.h"
#include "host/core/system.h"

namespace host {

class Button;
class Host;

class UiFocusSystem : public HostSystem {
 public:
  explicit UiFocusSystem(Host& host) : host_(host) {}
  void Input() override;
  // The button with the focus, or none (also while the focus is hidden).
  Button* focused() const { return focused_.get(); }

 private:
  Host& host_;
  Ref<Button> focused_;
  bool keysInUse_ = false;
};

}  // namespace host
