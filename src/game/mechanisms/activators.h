#pragma once
// An activator notices an event and activates its mechanisms, in list order, at once. The
// list is filled by an ActivatorBinder at scene start; none (no list) silences the activator,
// which is what the level manager does to every activator without WorkAfterWin at the win.
#include <optional>
#include <vector>

#include "game/mechanisms/activatable.h"
#include "host/core/component.h"

namespace host {
class Scene;
}

namespace game {

using MechanismList = std::vector<ContractRef<IActivatable>>;

class Activators : public host::Component {
  HOST_COMPONENT(Activators)
 public:
  std::optional<MechanismList> MyMechanisms;
  bool WorkAfterWin = false;

  void Describe(host::FieldVisitor& v) override;
  void ActivateMechanisms();

 protected:
  // Fields of the subclasses come after those of Activators.
  void DescribeActivators(host::FieldVisitor& v);
};

// The win: every activator of the scene (inactive ones too) whose WorkAfterWin is false loses
// its mechanisms for the rest of the scene.
void SilenceActivators(host::Scene& scene);

}  // namespace game
