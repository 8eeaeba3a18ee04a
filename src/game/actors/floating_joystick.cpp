/*
 * Steers from a joystick that appears where the finger lands, or from keys and a gamepad's stick,
 * all feeding one input vector. Pointer down places and shows it, a drag sets the vector and lets
 * the background follow a finger past its rim, and pointer up clears and hides it.
 * TakeKeysAndStick writes the same vector while no finger presses here, and `keysSteering` records
 * that the keys or stick set it. Drags and stick share one response curve.
 */
#include "game/actors/floating_joystick.h"

#include <algorithm>
#include <cmath>

#include "game/level/pause_button.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/services/settings_store.h"
#include "host/ui/pointer_event.h"
#include "host/ui/ui_event_system.h"

namespace game {

namespace {

host::Vec3 MoveTowards(host::Vec3 from, host::Vec3 to, float maxStep) {
  host::Vec3 d = to - from;
  float len = d.Length();
  // Landing on a target within reach avoids overshooting it, and a zero length must not reach the
  // division.
  if (len <= maxStep || len == 0) return to;
  return from + d / len * maxStep;
}

}  // namespace

void FloatingJoystick::OnStart() {
  pauseButton = host().scene().FindFirst<PauseButton>();
  float s = 0;
  if (auto* settings = host().Get<host::SettingsStore>()) s = settings->GetFloat("joystick_size", 0);
  startScale = {s, s, 0};
  if (host::UiRect* bg = background.get()) {
    bg->object().SetActive(false);
    bg->transform().SetLocalScale(startScale);
  }
  if (responseExponent <= 0)
    Problem("responseExponent must be above 0; the response stays linear");
  if (!MainCanvasScaler)
    if (host::SceneObject* canvas = host().scene().Find("MainCanvas"))
      MainCanvasScaler = canvas->GetComponent<host::Canvas>();
}

// Bends a deflection while keeping 0 and 1 fixed: with exponent 2, half deflection gives 0.25.
// DeflectionFor is the inverse and turns 0.25 back into 0.5.
float FloatingJoystick::Response(float deflection) const {
  if (responseExponent <= 0 || deflection <= 0) return deflection;
  return std::pow(deflection, responseExponent);
}

float FloatingJoystick::DeflectionFor(float response) const {
  if (responseExponent <= 0 || response <= 0) return response;
  return std::pow(response, 1.0f / responseExponent);
}

void FloatingJoystick::SetVisible(bool visible) {
  if (host::UiRect* bg = background.get()) bg->object().SetActive(visible);
  if (host::UiRect* h = handle.get()) h->object().SetActive(visible);
}

void FloatingJoystick::OnPointerDown(const host::PointerEvent& e) {
  host::UiRect* bg = background.get();
  if (!bg) return;
  held_ = true;
  bg->object().SetActive(true);
  SetVisible(true);
  if (PauseButton* pb = pauseButton.get()) pb->IsHidden(true);
  host::Vec2 canvasSize = MainCanvasScaler ? MainCanvasScaler->size() : host::Input::ScreenSize();
  host::Vec2 screen = host::Input::ScreenSize();
  // Converts screen pixels to canvas units: on a canvas 1920 wide over a screen 960 wide, a press
  // at x 100 lands at 200. Without a canvas both sizes are the screen's and the position passes
  // unchanged.
  bg->SetAnchoredPosition({canvasSize.x / screen.x * e.position.x, canvasSize.y / screen.y * e.position.y});
  if (host::UiRect* h = handle.get()) h->SetAnchoredPosition({0, 0});
  joystickCenter = e.position;
  BGTargetPosition = bg->transform().position();
}

void FloatingJoystick::OnPointerDrag(const host::PointerEvent& e) {
  host::UiRect* bg = background.get();
  if (!bg) return;
  host::Vec2 p = e.position;
  host::Vec2 d = p - bg->transform().position().xy();
  BGTargetPosition = {p.x, p.y, 0};
  float scaleFactor = MainCanvasScaler ? MainCanvasScaler->scaleFactor() : 1.0f;
  float radius = bg->size().x * startScale.x * 0.5f * scaleFactor;
  // Inside the rim the input is the offset as a fraction of the radius: 50 pixels of 100 give 0.5.
  // A zero radius takes the other branch, which does not divide by it.
  if (radius > 0 && d.Length() / radius < 1) {
    MoveJoystick = false;
    inputVector = d / radius;
  } else {
    MoveJoystick = true;
    JoystickDelta = {e.delta.x, e.delta.y, 0};
    // Past the rim the background follows, but no further than the finger moved in this event, and
    // the input becomes a unit vector towards the finger.
    host::Vec3 moved = MoveTowards(bg->transform().position(), {p.x, p.y, 0}, e.delta.Length());
    bg->transform().SetPosition(moved);
    inputVector = (p - moved.xy()).Normalized();
  }
  // Placed before the response curve is applied, so the handle shows the raw deflection.
  if (host::UiRect* h = handle.get())
    h->SetAnchoredPosition(inputVector * (bg->size().x / 2 * scaleFactor * handleLimit));
  // Only the length changes, not the direction: with exponent 2, (0.6, 0) becomes (0.36, 0).
  if (float len = inputVector.Length(); len > 0) inputVector = inputVector * (Response(len) / len);
  ClampJoystick();
}

void FloatingJoystick::OnPointerUp(const host::PointerEvent&) {
  held_ = false;
  inputVector = {0, 0};
  if (PauseButton* pb = pauseButton.get()) pb->IsHidden(false);
  SetVisible(false);
}

void FloatingJoystick::TakeKeysAndStick() {
  // A finger on the joystick steers; the keys wait until it lifts.
  auto* events = host().Get<host::UiEventSystem>();
  if (events && events->pressTarget() == &object()) {
    if (keysSteering) inputVector = {0, 0};
    keysSteering = false;
    return;
  }
  host::Vec2 d = host::Input::MoveDirection();
  bool steering = d.x != 0 || d.y != 0;
  // Just after the keys are let go `keysSteering` is still set, so one more pass goes through and
  // writes the zero that stops the steering.
  if (!steering && !keysSteering) return;  // leave a finger's last input alone
  // A gamepad's stick part-way over answers as a part-way drag does; keys are always full.
  float len = d.Length();
  // A diagonal of (1, 1) has length 1.41; it is capped at 1 for the curve and divided by the real
  // length, so it comes out with length 1.
  inputVector = len > 0 ? d * (Response(std::min(len, 1.0f)) / len) : d;
  ClampJoystick();
  keysSteering = steering;
}

void FloatingJoystick::OnDisable() {
  // Keys let go while the joystick was hidden must not leave the dog running.
  if (keysSteering) inputVector = {0, 0};
  keysSteering = false;
}

}  // namespace game
