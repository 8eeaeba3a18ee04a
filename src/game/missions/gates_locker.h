#pragma once
// A gate's mission: accomplished while the gate's leaf rests against its latch, which is a
// trigger contact between this locker's area and a collider tagged "locker". Every latch
// contact reports, also on a gate already locked. Once the level is won, Lock() makes the
// leaf static, and from then on the end of a latch contact no longer unlocks it.
//
// The lock's animation controller is the first one on the locker's parent or the parent's
// active descendants; its bool "Locked" follows the gate.
#include "game/level/base_mission.h"
#include "host/core/ref.h"

namespace host {
class Animator;
class Body2D;
}  // namespace host

namespace game {

class GatesLocker : public BaseMission {
  HOST_COMPONENT(GatesLocker)
 public:
  host::Ref<host::Body2D> gate;  // the leaf; required

  bool Locked() const { return locked; }
  void SetLocked(bool value) { locked = value; }

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnTriggerBegin(host::Collider2D& other) override;
  void OnTriggerEnd(host::Collider2D& other) override;

  bool Acomplish() override { return locked; }
  // Seals the gate: starts LockCoroutine on this locker.
  void Lock();
  void AnimateLocked();
  host::Animator* lockAnimator() const { return LockAnimator.get(); }

 private:
  host::Routine LockCoroutine();

  bool locked = false;
  host::Ref<host::Animator> LockAnimator;
};

}  // namespace game
