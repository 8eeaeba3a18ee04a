/*
 * Alternates a gate between two poses: an activation picks the target and restarts a routine that
 * eases position, rotation and scale towards it frame by frame. If no start pose was given,
 * enabling the gate captures one in a helper object, so both ends are handled alike.
 */
#include "game/mechanisms/button_gates_controller.h"

#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/core/transform.h"

namespace game {

void ButtonGatesController::Describe(host::FieldVisitor& v) {
  v.Field("spd", spd);
  v.Field("endTransform", endTransform);
  v.Field("startTransform", startTransform);
  v.Method("Activate", this, &ButtonGatesController::Activate);
}

void ButtonGatesController::OnEnable() {
  // This also keeps the first captured pose when the gate is enabled again, perhaps halfway
  // through a move.
  if (startTransform) return;
  host::SceneObject* origin = object().scene().CreateObject("origin for" + object().name);
  origin->transform().SetPosition(transform().position());
  origin->transform().SetRotation(transform().rotation());
  origin->transform().SetLocalScale(transform().localScale());
  startTransform = origin;
}

void ButtonGatesController::Activate() {
  // An older routine would read the same new target and add its own step each frame, doubling the
  // pace.
  StopAllRoutines();
  currentTransformTarget_ = isOpen_ ? endTransform : startTransform;
  isOpen_ = !isOpen_;
  if (!isActiveAndEnabled()) return;
  if (!currentTransformTarget_) {
    // The flag is already flipped here, so true means startTransform was picked.
    Problem(std::string(isOpen_ ? "startTransform" : "endTransform") + " names no object");
    return;
  }
  StartRoutine(TransLateToEndPosition());
}

host::Routine ButtonGatesController::TransLateToEndPosition() {
  for (;;) {
    host::SceneObject* target = currentTransformTarget_.get();
    if (!target) break;
    host::Transform& to = target->transform();
    host::Transform& me = transform();
    if (host::Distance(me.position(), to.position()) <= 0.1f && host::AngleBetween(me.rotation(), to.rotation()) <= 1.0f)
      break;
    float f = host::Time::fixedDeltaTime() * spd;
    me.SetPosition(host::Lerp(me.position(), to.position(), f));
    me.SetRotation(host::Lerp(me.rotation(), to.rotation(), f));
    me.SetLocalScale(host::Lerp(me.localScale(), to.localScale(), f));
    co_await host::NextFrame();
  }
}

}  // namespace game
