#pragma once
// The park's game of fetch. The dog picks the stick up by touching it and carries it on its
// head; bringing it into the farmer's hand-over area hands it over. The first hand-over only
// drops the stick and shows the farmer's remark `NotSureCanDoFar` (the scene hides it and calls
// FarmerThrow); after that each hand-over has the farmer throw the stick to a random one of
// `throwPoints`, and once `maxThrowCount` throws have been fetched, a last one to `FinalThrow`,
// announced by `OnComplete`.
//
// It sits on `stickTrigger2D`, the object of the stick's 2D trigger, whose contacts it hears;
// switching that collider off is how it stops reacting while the farmer holds or throws the
// stick. The throw itself is the farmer's animation: "throw" plays it, and the clip calls
// PickUpStick when the hand takes the stick and ThrowStickAway at the release.
#include <set>
#include <string>
#include <vector>

#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace host {
class Animator;
class Body3D;
class Collider2D;
class Image;
class Text;
}  // namespace host

namespace game {

class ParkStick : public host::Component {
  HOST_COMPONENT(ParkStick)
 public:
  // Until this long after the release the thrown stick cannot be picked up.
  static constexpr float kPickUpDelay = 3;
  static constexpr int kFillFrames = 200;

  host::Ref<host::Animator> FarmerAnim;
  host::Ref<host::SceneObject> DogHead;
  host::Ref<host::SceneObject> FarmersHand;
  host::Ref<host::SceneObject> stickThatFly;
  host::Ref<host::SceneObject> stickTrigger2D;
  host::Ref<host::SceneObject> farmerTrigger;
  std::vector<host::Ref<host::SceneObject>> throwPoints;
  host::Ref<host::SceneObject> NotSureCanDoFar;
  host::Ref<host::SceneObject> FinalThrow;
  host::Ref<host::SceneObject> smoke;
  host::Ref<host::Image> fillableScale;
  host::Ref<host::Text> howMuchLeftText;
  int maxThrowCount = 0;
  float forceRandomRadius = 3;
  float force = 10;
  int throwCount = 0;
  host::CallbackList OnComplete;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnStart() override;
  void OnTriggerBegin(host::Collider2D& other) override;

  void PickUpStick();
  void ThrowStickAway();
  void FarmerThrow();

  host::Routine FillStickSkale();
  host::Routine Set2DTriggerActiveInSeconds(float seconds);

  host::SceneObject* CurrentThrowPoint() const { return currentThrowPoint.get(); }

 private:
  void RollTrhowPoint();
  void CarryOnDogHead();
  void HandOver();
  void PlaySmoke();
  // The stick to the top level, falling or flying as the 3D body takes it.
  void LetGo();
  void SetTriggerOn(bool on);
  host::Body3D* StickBody();
  // One log line per field and run: a hand-over repeats, the log should not.
  void Missing(const std::string& field, const std::string& consequence, const char* problem = "is not set");

  host::Ref<host::SceneObject> currentThrowPoint;
  bool firstTime = true;
};

}  // namespace game
