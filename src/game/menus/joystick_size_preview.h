#pragma once
// The joystick beside the size slider, shown at the stored size whenever it is enabled and
// following the slider (wired to UpdateSize).
#include "host/core/component.h"

namespace game {

class JoystickSizePreview : public host::Component {
  HOST_COMPONENT(JoystickSizePreview)
 public:
  void Describe(host::FieldVisitor& v) override { v.Method("UpdateSize", this, &JoystickSizePreview::UpdateSize); }
  void OnEnable() override;
  void UpdateSize(float value);
};

}  // namespace game
