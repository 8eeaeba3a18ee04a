#include "game/mechanisms/activators.h"

#include "host/core/log.h"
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
  // A mechanism may rewire or silence this activator while it runs: walk a copy.
  MechanismList list = *MyMechanisms;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (IActivatable* m = list[i].get()) {
      m->Activate();
    } else if (!reportedEmptySlot_) {
      reportedEmptySlot_ = true;
      host::Log::Error(std::string(TypeName()) + " on '" + object().name + "': MyMechanisms/" + std::to_string(i) +
                       ": no mechanism in this slot; it is skipped");
    }
  }
}

void SilenceActivators(host::Scene& scene) {
  for (Activators* a : scene.FindAll<Activators>(true))
    if (!a->WorkAfterWin) a->MyMechanisms.reset();
}

}  // namespace game
