/*
 * Waits in a coroutine, so frames keep running until the load.
 */
#include "game/story/intro_scene.h"

#include "host/core/host.h"

namespace game {

host::Routine IntroScene::GoToMainMenu() {
  co_await host::Wait(1.0f);
  host().LoadScene("MainMenu");
}

}  // namespace game
