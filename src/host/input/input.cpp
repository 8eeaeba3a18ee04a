#include "host/input/input.h"

#include "host/core/host.h"
#include "host/input/input_system.h"

namespace host {

namespace {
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
int Input::ScreenWidth() { return Screen::Current().width; }
int Input::ScreenHeight() { return Screen::Current().height; }
Vec2 Input::ScreenSize() { return Screen::Current().size(); }

void Input::InjectPointer(PointerAction action, float x, float y) {
  auto* s = System();
  if (!s) return;
  InputEvent e;
  e.type = action == PointerAction::Down ? InputEvent::Type::Down
           : action == PointerAction::Up ? InputEvent::Type::Up
                                         : InputEvent::Type::Move;
  e.x = x;
  e.y = y;
  s->Push(e);
}

void Input::InjectKey(Key key, bool down) {
  auto* s = System();
  if (!s) return;
  InputEvent e;
  e.type = InputEvent::Type::Key;
  e.key = key;
  e.down = down;
  s->Push(e);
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
