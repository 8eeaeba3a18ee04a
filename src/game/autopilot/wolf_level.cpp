// The autopilot on a wolf level: the guard keeps the wolves off the flock.
#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/actors/wolf_spawner.h"
#include "game/autopilot/autopilot_system.h"
#include "game/autopilot/level_view.h"
#include "host/core/log.h"
#include "host/core/scene.h"

namespace game {

std::unique_ptr<AutopilotSystem::Field> AutopilotSystem::LookForWolves(GoodBoy& dog, FloatingJoystick& joystick) {
  // The spawner itself is not looked at: that wolves come is what a player knows of the level.
  if (!host_.scene().FindFirst<WolfSpawner>()) return nullptr;
  auto f = NewField(dog, joystick);
  f->guard = std::make_unique<WolfGuard>();
  // After the waves the farmer's bones are fetched round the fold's fences, as on any level.
  if (ReadFences(host_, f->view)) BuildFenceGrid(f->planner, f->view);
  return f;
}

void AutopilotSystem::LogGuard(WolfGuard::Mode mode) {
  if (loggedGuard_ == mode) return;
  loggedGuard_ = mode;
  const char* what = mode == WolfGuard::Mode::Guard ? "guarding" : mode == WolfGuard::Mode::Herd ? "herding" : "waiting";
  host::Log::Info(std::string("Autopilot: ") + what);
}

}  // namespace game
