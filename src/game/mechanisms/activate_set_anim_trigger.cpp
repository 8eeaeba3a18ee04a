#include "game/mechanisms/activate_set_anim_trigger.h"

#include "host/anim/animator.h"
#include "host/core/log.h"

namespace game {

void ActivateSetAnimTrigger::Describe(host::FieldVisitor& v) {
  v.Field("anim_trigger", anim_trigger);
  v.Method("Activate", this, &ActivateSetAnimTrigger::Activate);
}

void ActivateSetAnimTrigger::Activate() {
  if (!started()) return;
  // Looked up at every activation: the controller may be added or replaced during play.
  if (host::Animator* anim = object().GetComponent<host::Animator>()) {
    anim->SetTrigger(anim_trigger);
  } else {
    Problem("anim_trigger: the object has no Animator");
  }
}

}  // namespace game
