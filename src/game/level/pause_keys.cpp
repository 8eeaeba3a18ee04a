/*
 * Reduces three inputs to one request a frame; the three count as a single key, so all must be up
 * before the latch clears.
 */
#include "game/level/pause_keys.h"

#include "host/input/input.h"

namespace game {

PauseKeys::Action PauseKeys::Read(bool pauseShown) {
  using host::Input;
  using host::Key;
  bool held = Input::KeyHeld(Key::Escape) || Input::KeyHeld(Key::Menu) || Input::PadHeld(host::PadButton::Start);
  bool pressed = Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::Menu) ||
                 Input::PadPressed(host::PadButton::Start);
  if (!held) waitForRelease_ = false;
  if (!held || waitForRelease_) return Action::None;
  if (pressed && pauseShown) {
    // Without this, the same press, still held next frame, would ask for Pause again.
    waitForRelease_ = true;
    return Action::Resume;
  }
  return Action::Pause;
}

}  // namespace game
