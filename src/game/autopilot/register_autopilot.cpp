/*
 * Adds PlanStep and AutopilotPlan to the one shared component registry, once
 * RegisterAutopilotTypes is called.
 */
#include "game/autopilot/autopilot_plan.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterAutopilotTypes() {
  auto& r = host::ComponentRegistry::Instance();
  r.Add<PlanStep>();
  r.Add<AutopilotPlan>();
}

}  // namespace game
