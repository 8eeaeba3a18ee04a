/*
 * Holds the input vector that a derived joystick fills and steering code such as the dog's reads
 * through Direction.
 */
#pragma once
// The on-screen joystick's base: an input vector of length at most 1, kept to some axes.
#include "host/core/component.h"
#include "host/core/math.h"
#include "host/ui/ui_rect.h"

namespace game {

enum class JoystickMode { AllAxis = 0, Horizontal = 1, Vertical = 2 };
// Kept in the order of the enum's values, so a new mode needs its name at the matching index.
inline constexpr const char* kJoystickModeNames[] = {"AllAxis", "Horizontal", "Vertical"};

class Joystick : public host::Component {
  HOST_COMPONENT(Joystick)
 public:
  float handleLimit = 1;
  JoystickMode joystickMode = JoystickMode::AllAxis;
  host::Vec2 inputVector{};
  host::Ref<host::UiRect> background;
  host::Ref<host::UiRect> handle;

  float Horizontal() const { return inputVector.x; }
  float Vertical() const { return inputVector.y; }
  host::Vec2 Direction() const { return inputVector; }

  void Describe(host::FieldVisitor& v) override {
    v.Field("handleLimit", handleLimit);
    v.Field("joystickMode", joystickMode, kJoystickModeNames);
    v.Field("background", background, host::Required{});
    v.Field("handle", handle, host::Required{});
  }
  // Works on the vector already stored, so it belongs after each write to it. The rest is not
  // stretched: (0.6, 0.8) kept to Horizontal becomes (0.6, 0).
  void ClampJoystick() {
    if (joystickMode == JoystickMode::Horizontal) inputVector.y = 0;
    if (joystickMode == JoystickMode::Vertical) inputVector.x = 0;
  }
};

}  // namespace game
