/*
 * Lets game code read and inject input through static calls, without holding the input system. The
 * system is looked up through the running host; with none, reads give false, zero or an empty
 * string and writes do nothing. The typed Inject calls each fill in one event and pass it to
 * Inject, which queues it for the system's next Input().
 */
#include "host/input/input.h"

#include <algorithm>

#include "host/core/host.h"
#include "host/input/input_system.h"

namespace host {

namespace {
// The host is asked again on every call, so no pointer is kept between calls. The result may be
// null, and callers must test it.
InputSystem* System() {
  Host* h = Host::Current();
  return h ? h->Get<InputSystem>() : nullptr;
}
}  // namespace

Vec2 Input::PointerPosition() {
  auto* s = System();
  return s ? s->pointerPosition() : Vec2{};
}
bool Input::PointerHeld() {
  auto* s = System();
  return s && s->pointerHeld();
}
bool Input::PointerPressedThisFrame() {
  auto* s = System();
  return s && s->pointerPressed();
}
bool Input::PointerReleasedThisFrame() {
  auto* s = System();
  return s && s->pointerReleased();
}
bool Input::KeyHeld(Key key) {
  auto* s = System();
  return s && s->keyHeld(key);
}
bool Input::KeyPressed(Key key) {
  auto* s = System();
  return s && s->keyPressed(key);
}
bool Input::KeyReleased(Key key) {
  auto* s = System();
  return s && s->keyReleased(key);
}
bool Input::PadHeld(PadButton b) {
  auto* s = System();
  return s && s->padHeld(b);
}
bool Input::PadPressed(PadButton b) {
  auto* s = System();
  return s && s->padPressed(b);
}
float Input::PadAxis(host::PadAxis a) {
  auto* s = System();
  return s ? s->padAxis(a) : 0.0f;
}

std::string Input::TypedText() {
  auto* s = System();
  return s ? s->typedText() : std::string();
}

Vec2 Input::StickDirection() {
  // A resting stick rarely reads exactly 0; past the dead zone the length grows from 0 again,
  // so a gentle push is a gentle direction.
  constexpr float kDeadZone = 0.2f;
  Vec2 v{PadAxis(PadAxis::LeftX), PadAxis(PadAxis::LeftY)};
  float len = v.Length();
  // Also keeps the division by len below away from zero.
  if (len <= kDeadZone) return {};
  // Gives v its new length: a push of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5, and a corner reading
  // longer than 1 is cut to 1.
  return v * (std::min(1.0f, (len - kDeadZone) / (1 - kDeadZone)) / len);
}

Vec2 Input::MoveDirection() {
  auto axis = [](Key plus, Key plusAlt, Key minus, Key minusAlt) {
    // A key and its alternate count once, and opposite keys cancel: Left with D gives 0, as if
    // neither were held.
    return (KeyHeld(plus) || KeyHeld(plusAlt) ? 1.0f : 0.0f) - (KeyHeld(minus) || KeyHeld(minusAlt) ? 1.0f : 0.0f);
  };
  Vec2 keys{axis(Key::Right, Key::D, Key::Left, Key::A), axis(Key::Up, Key::W, Key::Down, Key::S)};
  // Up with Right is (1, 1), about 1.41 long; normalizing makes a diagonal as long as a straight
  // direction.
  if (keys.x != 0 || keys.y != 0) return keys.Normalized();
  return StickDirection();
}

int Input::ScreenWidth() { return Screen::Current().width; }
int Input::ScreenHeight() { return Screen::Current().height; }
Vec2 Input::ScreenSize() { return Screen::Current().size(); }

void Input::InjectPointer(PointerAction action, float x, float y) {
  InputEvent e;
  e.type = action == PointerAction::Down ? InputEvent::Type::Down
           : action == PointerAction::Up ? InputEvent::Type::Up
                                         : InputEvent::Type::Move;
  e.x = x;
  e.y = y;
  Inject(e);
}

void Input::InjectKey(Key key, bool down) {
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.key = key;
  e.down = down;
  Inject(e);
}

void Input::InjectPad(PadButton button, bool down) {
  InputEvent e;
  e.type = InputEvent::Type::Pad;
  e.button = button;
  e.down = down;
  Inject(e);
}

void Input::InjectAxis(host::PadAxis axis, float value) {
  InputEvent e;
  e.type = InputEvent::Type::Axis;
  e.axis = axis;
  e.value = value;
  Inject(e);
}

// Whatever frame or t the caller set is replaced by the clock's when the system applies the event.
void Input::Inject(const InputEvent& e) {
  if (auto* s = System()) s->Push(e);
}

void Input::PlayScript(const InputScript& script) {
  if (auto* s = System()) s->PlayScript(script);
}
void Input::StartRecording(const std::string& path, std::uint64_t seed) {
  if (auto* s = System()) s->StartRecording(path, seed);
}
bool Input::StopRecording() {
  auto* s = System();
  return s && s->StopRecording();
}

}  // namespace host
