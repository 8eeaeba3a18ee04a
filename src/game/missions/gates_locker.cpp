/*
 * Turns contacts with colliders tagged "locker" into the `locked` flag, the lock's animation and
 * the mission's event. A contact's begin sets the flag and its end clears it, until Lock has made
 * the leaf static; OnTriggerEnd reads that body type as the sign of a sealed gate.
 */
#include "game/missions/gates_locker.h"

#include "host/anim/animator.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"

namespace game {

void GatesLocker::Describe(host::FieldVisitor& v) {
  v.Field("gate", gate, host::Required{});
  v.Method("Lock", this, &GatesLocker::Lock);
}

void GatesLocker::OnStart() {
  LockAnimator = nullptr;
  if (host::SceneObject* parent = object().parentObject())
    LockAnimator = parent->GetComponentInChildren<host::Animator>();
  // The lock's picture stands upright however the gate is turned in the level.
  if (host::Animator* anim = LockAnimator.get()) anim->transform().SetRotation(host::Quat{});
}

void GatesLocker::OnTriggerBegin(host::Collider2D& other) {
  if (!other.object().CompareTag("locker")) return;
  locked = true;
  AnimateLocked();
  // Invoked after the flag is set, so a listener that asks Acomplish() already gets true.
  OnAcomplish.Invoke();
}

void GatesLocker::OnTriggerEnd(host::Collider2D& other) {
  if (!other.object().CompareTag("locker")) return;
  // A sealed leaf that the host still reports leaving its latch stays locked.
  host::Body2D* leaf = gate.get();
  if (leaf && leaf->bodyType() == host::Body2D::Type::Static) return;
  locked = false;
  AnimateLocked();
}

void GatesLocker::AnimateLocked() {
  if (host::Animator* anim = LockAnimator.get()) anim->SetBool("Locked", locked);
}

void GatesLocker::Lock() { StartRoutine(LockCoroutine()); }

host::Routine GatesLocker::LockCoroutine() {
  // The leaf is not static during the half second that follows, so the mass is raised first. A
  // contact that ends within that time still unlocks the gate.
  if (host::Body2D* leaf = gate.get()) leaf->SetMass(100);
  co_await host::Wait(0.5f);
  // Resolved again after the wait, since the leaf may have gone meanwhile.
  if (host::Body2D* leaf = gate.get()) leaf->SetBodyType(host::Body2D::Type::Static);
  else Problem("gate is not set, nothing to seal");
}

}  // namespace game
