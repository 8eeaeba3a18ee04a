#pragma once
// One skin's button in the shop: its check mark shows while that skin is worn, checked every
// physics step so that it moves as soon as another skin is equipped.
#include <string>

#include "game/data/dog_skin.h"
#include "host/core/component.h"

namespace game {

class SkinButton : public host::Component {
  HOST_COMPONENT(SkinButton)
 public:
  host::Ref<DogSkin> dogSkin;
  std::string SkinName;  // run-time copy of dogSkin's name
  host::Ref<host::SceneObject> Checkmark;

  void Describe(host::FieldVisitor& v) override {
    v.Field("dogSkin", dogSkin, host::Required{});
    v.Field("SkinName", SkinName);
    v.Field("Checkmark", Checkmark);
  }
  void OnStart() override;
  void OnPhysicsStep() override { ShowCheckmark(); }

 private:
  void ShowCheckmark();
};

}  // namespace game
