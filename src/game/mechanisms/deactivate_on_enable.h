#pragma once
// Each time it is enabled (also when its object first becomes active), hides `DeactivateObjects`.
#include <vector>

#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace game {

class DeactivateOnEnable : public host::Component {
  HOST_COMPONENT(DeactivateOnEnable)
 public:
  std::vector<host::Ref<host::SceneObject>> DeactivateObjects;

  void Describe(host::FieldVisitor& v) override { v.Field("DeactivateObjects", DeactivateObjects); }
  void OnEnable() override {
    for (auto& o : DeactivateObjects)
      if (host::SceneObject* target = o.get()) target->SetActive(false);
  }
};

}  // namespace game
