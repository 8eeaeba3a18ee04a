#pragma once
// A machine that shears the sheep driven into its trigger area. A sheep of group 1 to 4 is
// taken in: the entrance locks behind it, the sheep goes, the machine of its group cuts for
// `ShearingTime` seconds, and `CreateNewSheepDelayTimer` seconds later a shorn sheep of its
// kind comes out at `NewSheepInstantiator` and the entrance opens. Anything else that walks in
// (a sheep without a usable group, the dog) runs the unload instead: `Reverse` is switched on
// for `UnloadMechanismTimer` seconds and the entrance opens.
#include <set>
#include <string>
#include <vector>

#include "game/mechanisms/activatable.h"
#include "host/core/template_ref.h"

namespace host {
class Animator;
class Collider2D;
}  // namespace host

namespace game {

class ShearingStation : public host::Component, public IActivatable {
  HOST_COMPONENT(ShearingStation)
 public:
  float ShearingTime = 5;
  float UnloadMechanismTimer = 3;
  float CreateNewSheepDelayTimer = 2;
  // Entry g - 1 serves group g, in both lists.
  std::vector<host::Ref<host::SceneObject>> ShearingStations;
  host::Ref<host::Animator> ShearingStationAnimator;
  host::Ref<host::SceneObject> EnterTrigger;
  host::Ref<host::SceneObject> Reverse;
  host::Ref<host::SceneObject> EntranceLocker;
  host::Ref<host::SceneObject> NewSheepInstantiator;
  std::vector<host::TemplateRef> CutSheepsTypes;

  static constexpr int kGroups = 4;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnTriggerBegin(host::Collider2D& other) override;

  void LockEntrance(bool locked);
  void CheckSheepGroup(host::SceneObject& sheep);
  host::Routine CuttingInSeconds(int newSheepIndex);
  host::Routine UnloadSheep();
  // The station is wired like a mechanism, but an activation has nothing to do.
  void Activate() override {}

 private:
  // The machine and the shorn template of `group`, or a logged reason why there are none.
  host::SceneObject* MachineFor(int group);
  bool HasTemplateFor(int group);
  void ReportOnce(const std::string& field, const std::string& what);

};

}  // namespace game
