#pragma once
// A contact with the object named `activatorName` starts switching `ObjectsToSetActive` in
// turn (`timer` seconds before each) and invokes `onActivate` at once. Activate() from the
// wiring only starts the switching. Every contact adds a run beside those still going.
#include <string>
#include <vector>

#include "game/mechanisms/activatable.h"
#include "host/core/callback_list.h"
#include "host/core/wired_calls.h"

namespace host {
class Collider2D;
}

namespace game {

class SetActiveOnTriggerEnter : public host::Component, public IActivatable {
  HOST_COMPONENT(SetActiveOnTriggerEnter)
 public:
  std::string activatorName = "player";
  float timer = 0.5f;
  bool isActive = false;
  // Code subscribes here (the tutorial); designers wire calls in content under the same name.
  host::CallbackList onActivate;
  host::WiredCalls onActivateCalls;
  std::vector<host::Ref<host::SceneObject>> ObjectsToSetActive;

  void Describe(host::FieldVisitor& v) override;
  void OnTriggerBegin(host::Collider2D& other) override;
  void Activate() override;
  void SetActiveObjects();
};

}  // namespace game
