#pragma once
// Before its first frame, switches `ObjectsToActivate` one after another, waiting
// `timerBetweenActivations` seconds before each.
#include <vector>

#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace game {

class SetActiveOnStart : public host::Component {
  HOST_COMPONENT(SetActiveOnStart)
 public:
  float timerBetweenActivations = 0;
  std::vector<host::Ref<host::SceneObject>> ObjectsToActivate;
  bool IsActive = true;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
};

}  // namespace game
