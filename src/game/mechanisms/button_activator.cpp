/*
 * Turns a trigger contact into a press, then switches off the object's own collider through a
 * routine until the cooldown has run out.
 */
#include "game/mechanisms/button_activator.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/physics2d/collider2d.h"

namespace game {

void ButtonActivator::Describe(host::FieldVisitor& v) {
  DescribeActivators(v);
  v.Field("cooldown", cooldown);
}

void ButtonActivator::OnStart() {
  mycollider = object().GetComponent<host::Collider2D>();
  if (!mycollider)
    Problem("mycollider: the object has no 2D collider to press");
}

void ButtonActivator::OnTriggerBegin(host::Collider2D& other) {
  if (other.object().CompareTag("button")) ActivateMechanisms();
  StartRoutine(CooldownButton());
}

host::Routine ButtonActivator::CooldownButton() {
  if (host::Collider2D* c = mycollider.get()) c->SetEnabled(false);
  co_await host::Wait(cooldown);
  // The reference is resolved again after the wait, since the collider may have been destroyed in
  // the meantime.
  if (host::Collider2D* c = mycollider.get()) c->SetEnabled(true);
}

}  // namespace game
