/*
 * Compares the name of whatever enters the 3D region with a configured one and, on an exact match,
 * runs the inherited activation.
 */
#include "game/mechanisms/on_region3d_activator.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/physics3d/collider3d.h"

namespace game {

void OnRegion3DActivator::Describe(host::FieldVisitor& v) {
  DescribeActivators(v);
  v.Field("ActivatorName", ActivatorName);
}

void OnRegion3DActivator::OnStart() {
  if (ActivatorName.empty())
    Problem("ActivatorName is not set; it never fires");
}

void OnRegion3DActivator::OnTriggerBegin3D(host::Collider3D& other) {
  // An unset name must not match a nameless object.
  if (!ActivatorName.empty() && other.object().name == ActivatorName) ActivateMechanisms();
}

}  // namespace game
