#include "game/level/win_on_enable.h"

#include "game/level/game_manager.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void WinOnEnable::Describe(host::FieldVisitor& v) { v.Field("delay", delay); }

void WinOnEnable::OnEnable() { StartRoutine(WinAfterDelay()); }

host::Routine WinOnEnable::WinAfterDelay() {
  if (delay > 0) co_await host::Wait(delay);
  GameManager* manager = GameManager::instance.get();
  if (!manager) {
    Problem("the scene has no level manager to win with");
    co_return;
  }
  // A manager that has stopped (the level was lost, or already ended) decides nothing more.
  if (manager->enabled()) manager->CheckAllGoals();
}

}  // namespace game
