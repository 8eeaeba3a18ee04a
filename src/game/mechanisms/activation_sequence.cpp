/*
 * Switches objects one by one in a coroutine that owns its copy of the list.
 */
#include "game/mechanisms/activation_sequence.h"

namespace game {

host::Routine SwitchObjectsInTurn(std::vector<host::Ref<host::SceneObject>> objects, float wait, bool active) {
  for (auto& o : objects) {
    co_await host::Wait(wait);
    // A destroyed object still costs its wait.
    if (host::SceneObject* target = o.get()) target->SetActive(active);
  }
}

}  // namespace game
