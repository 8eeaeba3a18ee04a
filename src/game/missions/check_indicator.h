#pragma once
// Shows its own object only where the lock indicator it names is shown, decided once before
// its first frame (a gate whose indicator the designer switched off loses its marks too).
#include "host/core/component.h"
#include "host/core/ref.h"
#include "host/core/scene_object.h"

namespace game {

class CheckIndicator : public host::Component {
  HOST_COMPONENT(CheckIndicator)
 public:
  host::Ref<host::SceneObject> LockIndicator;

  void Describe(host::FieldVisitor& v) override { v.Field("LockIndicator", LockIndicator, host::Required{}); }
  void OnStart() override;
};

}  // namespace game
