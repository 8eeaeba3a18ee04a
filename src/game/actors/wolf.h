#pragma once
// A wolf: runs straight at its target sheep, and straight away from it, twice as fast, once
// the dog has touched it. Touching any sheep, scared or not, calls OnMeetSheep. Its arrow is
// left by the target sheep, on the side the wolf came from, and turns with the wolf.
#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace host {
class Body2D;
}  // namespace host

namespace game {

class Wolf : public host::Component {
  HOST_COMPONENT(Wolf)
 public:
  // Seconds between a wolf being scared and its object being destroyed.
  static constexpr float kScaredLifetime = 10;

  host::Ref<host::SceneObject> TargetSheep;
  float MaxSpeed = 3;
  float arrowRadius = 0;
  host::Ref<host::SceneObject> arrow;
  host::Ref<host::Body2D> myBody;
  bool scared = false;
  host::CallbackList OnMeetSheep;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerBegin(host::Collider2D& other) override;

  void ArrowPos();
  void ChangeSpeedRunBack();
  void HideArrow();

 private:
};

}  // namespace game
