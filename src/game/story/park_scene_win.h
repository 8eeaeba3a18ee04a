#pragma once
// The park scene's ending: `SecondsWait` seconds after the stick's last throw is chosen, it
// shows `FadeOutObject`, which fades the screen and leads on.
#include "game/story/park_stick.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace game {

class ParkSceneWin : public host::Component {
  HOST_COMPONENT(ParkSceneWin)
 public:
  host::Ref<host::SceneObject> FadeOutObject;
  host::Ref<ParkStick> ps;
  float SecondsWait = 9;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void FadeOutEvent();
  host::Routine FadeOut();
};

}  // namespace game
