/*
 * Polls Space once a frame and turns its release into ActivateMechanisms().
 */
#include "game/mechanisms/keyboard_key_activator.h"

#include "host/input/input.h"

namespace game {

void KeyboardKeyActivator::OnFrame() {
  if (host::Input::KeyReleased(host::Key::Space)) ActivateMechanisms();
}

}  // namespace game
