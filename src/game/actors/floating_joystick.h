#pragma once
// The floating joystick: hidden until a finger goes down on its area, then shown under the
// finger; it trails the finger when dragged beyond the ring. `responseExponent` shapes the
// input's length (the knob still shows where the finger is): 1 is linear; above 1 a part-way
// drag asks for less speed, so a flock can be walked at a comfortable drag and the rim still
// gives full speed.
#include "game/actors/joystick.h"
#include "host/core/content_rules.h"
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
  bool keysSteering = false;  // run-time: the keys or the stick gave the input, not a finger
  host::Ref<PauseButton> pauseButton;
  float responseExponent = 1;

  // Without a scaler of its own it takes the canvas of the object named "MainCanvas".
  void Validate(host::ContentRules& rules) override {
    host::SceneObject* canvas = MainCanvasScaler ? nullptr : rules.FindObject("MainCanvas");
    if (!MainCanvasScaler && !(canvas && canvas->GetComponent<host::Canvas>()))
      rules.Problem("MainCanvasScaler", "is not set, and the scene has no object named \"MainCanvas\" with a Canvas");
    if (responseExponent <= 0) rules.Problem("responseExponent", "must be above 0");
  }
  void Describe(host::FieldVisitor& v) override {
    Joystick::Describe(v);
    v.Field("MainCanvasScaler", MainCanvasScaler);
    v.Field("responseExponent", responseExponent);
  }
  void OnStart() override;
  // While no finger is on the joystick, the arrows, WASD and the gamepad's stick give its input
  // instead, so the dog eases to the same top speed whichever way it is steered.
  void OnFrame() override { TakeKeysAndStick(); }
  void OnDisable() override;
  void TakeKeysAndStick();
  void OnPointerDown(const host::PointerEvent& e) override;
  void OnPointerDrag(const host::PointerEvent& e) override;
  void OnPointerUp(const host::PointerEvent& e) override;
  void SetVisible(bool visible);

  // The input's length for a drag of `deflection` (0..1 of the ring's radius), and back.
  float Response(float deflection) const;
  float DeflectionFor(float response) const;
  // A press of the pointer went down on the joystick and has not come up.
  bool IsHeld() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace game
