/*
 * Counterpart of RegisterMechanismTypes() for moving scenery; the two lists share no type, and
 * this one adds no content check.
 */
#include "game/mechanisms/button_gates_controller.h"
#include "game/mechanisms/crossing.h"
#include "game/mechanisms/move_to_destination.h"
#include "game/mechanisms/new_behaviour_script.h"
#include "game/mechanisms/on_top_of_surface.h"
#include "game/mechanisms/rotator.h"
#include "game/mechanisms/shaker.h"
#include "game/mechanisms/stop_tractor_logics.h"
#include "game/mechanisms/wheel_controller.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterSceneryTypes() {
  auto& r = host::ComponentRegistry::Instance();
  // Crossing is listed here although it is also activated like a mechanism.
  r.Add<Crossing>();
  r.Add<ButtonGatesController>();
  r.Add<StopTractorLogics>();
  r.Add<WheelController>();
  r.Add<Rotator>();
  r.Add<MoveToDestination>();
  r.Add<OnTopOfSurface>();
  r.Add<Shaker>();
  // It does nothing, but scenes may carry it, so it stays registered.
  r.Add<NewBehaviourScript>();
}

}  // namespace game
