#pragma once
// The floating joystick: hidden until a finger goes down on its area, then shown under the
// finger; it trails the finger when dragged beyond the ring. While no finger is on it, the
// arrows, WASD and the gamepad's stick give its input instead, so the dog eases to the same
// top speed whichever way it is steered.
#include "game/actors/joystick.h"
#include "host/ui/canvas.h"

namespace game {

class PauseButton;

class FloatingJoystick : public Joystick {
  HOST_COMPONENT(FloatingJoystick)
 public:
  host::Vec2 joystickCenter{};
  host::Vec3 startScale{};
  host::Ref<host::Canvas> MainCanvasScaler;
  bool MoveJoystick = false;
  host::Vec3 BGTargetPosition{};
  host::Vec3 JoystickDelta{};
  float joyspeed = 0;
  host::Ref<PauseButton> pauseButton;

  void Describe(host::FieldVisitor& v) override {
    Joystick::Describe(v);
    v.Field("MainCanvasScaler", MainCanvasScaler);
  }
  void OnStart() override;
  void OnPointerDown(const host::PointerEvent& e) override;
  void OnPointerDrag(const host::PointerEvent& e) override;
  void OnPointerUp(const host::PointerEvent& e) override;
  void OnFrame() override { TakeKeysAndStick(); }
  void OnDisable() override;
  void SetVisible(bool visible);
  bool steeredByKeys() const { return keysSteer_; }

 private:
  void TakeKeysAndStick();
  bool fingerDown_ = false;
  bool keysSteer_ = false;
};

}  // namespace game
