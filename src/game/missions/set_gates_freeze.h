#pragma once
// The area at a gate leaf that lets the dog move it: the leaf stays frozen (immovable) except
// while the dog is inside, or while another gate's leaf keeps touching the area. It also fades
// the lock indicator of a locked gate in when the dog arrives and out a second after it leaves.
//
// The leaf is the body on this object or its nearest ancestor with one; the gate's locker is
// the first GatesLocker on the grandparent or its active descendants (both looked up anew).
#include "host/core/component.h"
#include "host/core/ref.h"
#include "host/core/scene_object.h"

namespace host {
class Body2D;
}

namespace game {

class GatesLocker;

class SetGatesFreeze : public host::Component {
  HOST_COMPONENT(SetGatesFreeze)
 public:
  host::Ref<host::SceneObject> LockerIndicator;  // may be empty: then nothing fades
  bool AlwaysVisible = false;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnTriggerBegin(host::Collider2D& other) override;
  void OnTriggerStay(host::Collider2D& other) override;
  void OnTriggerEnd(host::Collider2D& other) override;

  // Fades every sprite of the indicator to one alpha, from the second sprite's, in 16 passes;
  // a fade-out first waits DisappearTime seconds. Only a locked gate's indicator fades.
  host::Routine IndicatorSetVisible(bool Visible, float DisappearTime);
  host::Routine OnStartVisibility();

  host::Body2D* leaf() const;
  GatesLocker* locker() const;

 private:
  bool Fades() const { return LockerIndicator && !AlwaysVisible; }
  void Freeze(bool frozen);
};

}  // namespace game
