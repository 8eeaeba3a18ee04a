#pragma once
// A gate that slides or swings between two poses: the first activation moves it to
// `endTransform`, the next back to `startTransform` (its resting pose when enabled, unless the
// designer gave one), and so on. Each frame it closes the same fraction of the gap to the pose,
// and it stops once within 0.1 units and 1 degree, without a final snap. An activation that
// finds it disabled moves nothing but still counts: the next one picks the other pose.
#include "game/mechanisms/activatable.h"

namespace game {

class ButtonGatesController : public host::Component, public IActivatable {
  HOST_COMPONENT(ButtonGatesController)
 public:
  float spd = 5;
  host::Ref<host::SceneObject> endTransform;
  host::Ref<host::SceneObject> startTransform;

  void Describe(host::FieldVisitor& v) override;
  void OnEnable() override;
  void Activate() override;
  host::Routine TransLateToEndPosition();

  bool isOpen() const { return isOpen_; }
  host::SceneObject* currentTransformTarget() const { return currentTransformTarget_.get(); }

 private:
  bool isOpen_ = true;
  host::Ref<host::SceneObject> currentTransformTarget_;
};

}  // namespace game
