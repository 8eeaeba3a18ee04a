/*
 * Each activation writes a fixed state instead of toggling, so repeating it changes nothing
 * further.
 */
#pragma once
// Gives `TargetObject` the active flag `IsActive`.
#include "game/mechanisms/activatable.h"

namespace game {

class SetObjecdtActive : public host::Component, public IActivatable {
  HOST_COMPONENT(SetObjecdtActive)
 public:
  host::Ref<host::SceneObject> TargetObject;
  // With the default, activation hides the target.
  bool IsActive = false;

  void Describe(host::FieldVisitor& v) override {
    v.Field("TargetObject", TargetObject);
    v.Field("IsActive", IsActive);
    v.Method("Activate", this, &SetObjecdtActive::Activate);
  }
  void Activate() override {
    // An empty target makes the activation do nothing, without a log line.
    if (host::SceneObject* t = TargetObject.get()) t->SetActive(IsActive);
  }
};

}  // namespace game
