/*
 * Both trigger callbacks apply the same exact name test, so one pass through the area activates
 * the mechanisms twice.
 */
#include "game/mechanisms/on_region_activator_with_name.h"

#include "host/core/scene_object.h"
#include "host/physics2d/collider2d.h"

namespace game {

void OnRegionActivatorWithName::Describe(host::FieldVisitor& v) {
  // The inherited fields need this call, since the override replaces the base description.
  DescribeActivators(v);
  v.Field("activatorName", activatorName);
}

void OnRegionActivatorWithName::OnTriggerBegin(host::Collider2D& other) {
  if (other.object().name == activatorName) ActivateMechanisms();
}

void OnRegionActivatorWithName::OnTriggerEnd(host::Collider2D& other) {
  if (other.object().name == activatorName) ActivateMechanisms();
}

}  // namespace game
