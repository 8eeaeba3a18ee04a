/*
 * Registers the motion component types with the registry it is given, through one Add call for
 * each type.
 */
#include "host/motion/register.h"

#include "host/content/component_registry.h"
#include "host/motion/path.h"
#include "host/motion/path_follower.h"
#include "host/motion/position_constraint.h"

namespace host {

void RegisterMotionComponents(ComponentRegistry& registry) {
  registry.Add<Path>();
  registry.Add<PathFollower>();
  registry.Add<PositionConstraint>();
}

}  // namespace host
