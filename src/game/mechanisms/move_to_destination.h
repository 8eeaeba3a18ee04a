#pragma once
// Before its first frame, puts `MovingObject` at the world pose of `StartPosition`; nothing
// else, then or later (`EmdDestination` is kept for the designer but not read).
#include "host/core/component.h"
#include "host/core/ref.h"

namespace game {

class MoveToDestination : public host::Component {
  HOST_COMPONENT(MoveToDestination)
 public:
  host::Ref<host::SceneObject> MovingObject;
  host::Ref<host::SceneObject> StartPosition;
  host::Ref<host::SceneObject> EmdDestination;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
};

}  // namespace game
