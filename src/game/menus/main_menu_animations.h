#pragma once
// The menu's idle life: its sheep grazes now and then and its farmer changes his pose, at
// random moments 5 to 19 s apart.
#include "host/anim/animator.h"
#include "host/core/component.h"

namespace game {

class MainMenuAnimations : public host::Component {
  HOST_COMPONENT(MainMenuAnimations)
 public:
  host::Ref<host::Animator> Sheep;
  host::Ref<host::Animator> farmer;

  void Describe(host::FieldVisitor& v) override {
    v.Field("Sheep", Sheep);
    v.Field("farmer", farmer);
  }
  void OnStart() override;

 private:
  host::Routine Idle();
  void Feed();
  void SetFarmerState(int state);
};

}  // namespace game
