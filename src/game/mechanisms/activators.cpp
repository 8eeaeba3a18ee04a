#include "game/mechanisms/activators.h"

#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace game {

void Activators::DescribeActivators(host::FieldVisitor& v) {
  v.Field("WorkAfterWin", WorkAfterWin);
  v.Method("ActivateMechanisms", this, &Activators::ActivateMechanisms);
}

void Activators::Describe(host::FieldVisitor& v) { DescribeActivators(v); }

void Activators::ActivateMechanisms() {
  if (!MyMechanisms) return;
  // A mechanism may rewire or silence this activator while it runs: walk a copy. An empty slot
  // (its binder named the object that carries no mechanism) or a destroyed mechanism is skipped.
  MechanismList list = *MyMechanisms;
  for (auto& slot : list)
    if (IActivatable* m = slot.get()) m->Activate();
}

void SilenceActivators(host::Scene& scene) {
  for (Activators* a : scene.FindAll<Activators>(true))
    if (!a->WorkAfterWin) a->MyMechanisms.reset();
}

}  // namespace game
