#pragma once
// Drives a tractor along its path and stops it for what stands in its way: every physics step
// it looks for an `obstacle` in a box 4 wide and 0.5 high (always square to the world, whatever
// the tractor's heading) centred on `LayerChecker`, and eases the path follower's speed towards
// `MaxSpeed` when the way is clear, towards 0 when blocked, or towards -2 (backing away) when
// blocked inside an object named "tractor region checker".
#include "host/core/component.h"
#include "host/core/fields.h"
#include "host/core/ref.h"

namespace host {
class Collider2D;
class PathFollower;
}  // namespace host

namespace game {

class StopTractorLogics : public host::Component {
  HOST_COMPONENT(StopTractorLogics)
 public:
  static constexpr float kBoxWidth = 4, kBoxHeight = 0.5f;

  float MaxSpeed = 10;
  host::LayerMask obstacle;
  host::Ref<host::SceneObject> LayerChecker;
  host::Ref<host::PathFollower> tractor;

  void Describe(host::FieldVisitor& v) override;
  void OnPhysicsStep() override;
  void OnTriggerBegin(host::Collider2D& other) override;
  void OnTriggerEnd(host::Collider2D& other) override;

  float currentSpeed() const { return currentSpeed_; }
  float backwardsSpeed() const { return backwardsSpeed_; }

 private:
  float currentSpeed_ = 0;
  float backwardsSpeed_ = 0;
};

}  // namespace game
