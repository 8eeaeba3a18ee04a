#pragma once
// The end of the lake scene: when the dog reaches the stick (`ls`), the dog stops taking orders
// and stands, the stick stops drifting and is carried at the dog's "Head_pivot", and
// `SecondsWait` seconds later `FadeOutObject` is shown (it fades the screen and leads on).
// Missing pieces are logged by object and field and skipped; the ending goes on without them.
#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace game {

class LakeStick;

class LakeSceneWin : public host::Component {
  HOST_COMPONENT(LakeSceneWin)
 public:
  host::Ref<host::SceneObject> FadeOutObject;
  host::Ref<LakeStick> ls;
  float SecondsWait = 9;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnStart() override;
  void OnDestroy() override;

  void FadeOutEvent();
  host::Routine FadeOut();

 private:
  void StopDog();
  void StopDrift(host::SceneObject* stick);
  void CarryStick(host::SceneObject& stick);
  host::Ref<LakeStick> subscribedTo_;
  host::CallbackList::Handle subscription_ = 0;
  bool caught_ = false;
};

}  // namespace game
