/*
 * Reparents riders when they enter and leave the trigger, with the same IsRider() test on both
 * sides.
 */
#include "game/mechanisms/parent_on_enter.h"

#include "host/core/scene_object.h"
#include "host/physics2d/collider2d.h"

namespace game {

static bool IsRider(const host::Collider2D& c) {
  return !c.isTrigger() && (c.object().CompareTag("sheep") || c.object().CompareTag("player"));
}

void ParentOnEnter::OnTriggerBegin(host::Collider2D& other) {
  if (!IsRider(other)) return;
  host::SceneObject* platform = object().parentObject();
  // When this object has no parent, the rider goes to the top level, just as it does on leaving.
  other.object().transform().SetParent(platform ? &platform->transform() : nullptr, true);
}

void ParentOnEnter::OnTriggerEnd(host::Collider2D& other) {
  if (!IsRider(other)) return;
  other.object().transform().SetParent(nullptr, true);
}

}  // namespace game
