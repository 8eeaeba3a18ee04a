#pragma once
// Toggles `TargetObject`: shown if it is hidden in the scene (also by an ancestor), else hidden.
#include "game/mechanisms/activatable.h"

namespace game {

class ChangeActive : public host::Component, public IActivatable {
  HOST_COMPONENT(ChangeActive)
 public:
  host::Ref<host::SceneObject> TargetObject;

  void Describe(host::FieldVisitor& v) override {
    v.Field("TargetObject", TargetObject, host::Required{});
    v.Method("Activate", this, &ChangeActive::Activate);
  }
  void Activate() override {
    if (host::SceneObject* t = TargetObject.get()) t->SetActive(!t->activeInHierarchy());
  }
};

}  // namespace game
