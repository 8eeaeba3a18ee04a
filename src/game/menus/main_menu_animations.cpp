/*
 * Everything starts in OnStart: the sheep is fed, the farmer takes state 2, and one endless
 * routine makes each later change.
 */
#include "game/menus/main_menu_animations.h"

#include "host/core/random.h"

namespace game {

void MainMenuAnimations::OnStart() {
  Feed();
  SetFarmerState(2);
  StartRoutine(Idle());
}

host::Routine MainMenuAnimations::Idle() {
  for (;;) {
    co_await host::Wait(static_cast<float>(host::Random::Range(5, 20)));
    // Range leaves out its upper bound, so this draws 0 or 1; state 2 is only the opening pose.
    SetFarmerState(host::Random::Range(0, 2));
    Feed();
  }
}

void MainMenuAnimations::Feed() {
  if (host::Animator* a = Sheep.get()) a->SetTrigger("food");
}

void MainMenuAnimations::SetFarmerState(int state) {
  if (host::Animator* a = farmer.get()) a->SetInteger("state", state);
}

}  // namespace game
