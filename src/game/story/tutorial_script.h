#pragma once
// The tutorial level's guide: listens to the dog's selection, to three trigger areas and to the
// farmer's narrator, shows and hides each stage's hints, and moves the farmer on to the phrase
// that fits what the player has just done. It owns no rules: selecting, steering, the gates,
// the corral and the win are the level's own.
//
// Farmer phrases it relies on: 2 opens stage 1 (open the gates) once said, 3 is said when the
// gates are open, 4 opens stage 2 (drive the flock) once said, 5 is said at the corral and 6
// when the gates are locked at the end. Stage 3's hints (shut the gate) wait until the pen
// counts every sheep: shown earlier, they ask the player to shut sheep out.
#include <vector>

#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace game {

class GameManager;
class GoodBoy;
class NarrateScript;
class SetActiveOnTriggerEnter;

class TutorialScript : public host::Component {
  HOST_COMPONENT(TutorialScript)
 public:
  host::Ref<GameManager> gm;
  host::Ref<SetActiveOnTriggerEnter> GateOpenedWide;
  host::Ref<SetActiveOnTriggerEnter> CorralArea;
  host::Ref<SetActiveOnTriggerEnter> LockGates;
  host::Ref<host::SceneObject> SelectionTutorial;
  host::Ref<NarrateScript> FarmerNarrateScript;
  host::Ref<GoodBoy> Woof;
  host::Ref<host::SceneObject> ButtonWoof;
  host::Ref<host::SceneObject> LockYourselfHint;
  std::vector<host::Ref<host::SceneObject>> Tutorials;
  std::vector<host::Ref<host::SceneObject>> Stage0;
  std::vector<host::Ref<host::SceneObject>> Stage1;
  std::vector<host::Ref<host::SceneObject>> Stage2;
  std::vector<host::Ref<host::SceneObject>> Stage3;

  static constexpr int kPhrasesNeeded = 7;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  host::Routine SetActiveInitialObjects();
  // The handlers, called only through the callback lists they are subscribed to.
  void FirstSelection();
  void OnWoofDeselectShowSelectionMenu();
  void OpenGatesHelp();
  void GateOpened();
  void StartStage2();
  void OnStage2Complete();
  void OnGateLocked();

  void JumpToPhrase(int phrase, bool hideButtonWhenMoved);

  host::CallbackList::Handle selectedHandle_ = 0;
  host::CallbackList::Handle deselectedHandle_ = 0;
  host::CallbackList::Handle gateOpenedHandle_ = 0;
  bool stage3Due_ = false;  // the first sheep is in; stage 3 shows once all are
};

}  // namespace game
