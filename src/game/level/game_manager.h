#pragma once
// The level manager of a level scene: gathers the missions, runs the win, counts the bones the
// dog picks up, shows the win screen, pauses and resumes on Escape/Menu/Start, routes pointer
// releases to the selection of objects and Tab (or the gamepad's south button) to the dog.
#include <vector>

#include "game/data/level.h"
#include "game/level/base_mission.h"
#include "game/level/pause_keys.h"
#include "host/anim/animator.h"
#include "host/core/callback_list.h"
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace host {
class Text;
}

namespace game {

class Farmer;

class GameManager : public host::Component {
  HOST_COMPONENT(GameManager)
 public:
  static host::Ref<GameManager> instance;

  host::Ref<Level> LevelData;
  bool autoselectPlayer = true;
  host::Ref<host::SceneObject> SelectorObject;
  float SelectorOffset = 0;
  host::Ref<host::Animator> SelectorAnim;
  host::Ref<host::SceneObject> SelectedObject;
  bool LockPlayer = false;
  std::vector<host::Ref<BaseMission>> AllGoals;
  host::Ref<Farmer> farmer;
  host::Ref<host::SceneObject> pauseScreen;
  host::Ref<host::SceneObject> WinScreen;
  host::Ref<host::Text> TextTimer;
  host::Ref<host::Text> BonesCounter;
  host::CallbackList OnWin;
  int bonesClaimed = 0;   // the bones paid by the bones picked up so far
  int bonesAmount = 0;    // the bones the farmer has still to throw
  int wolvesTurned = 0;   // wolves the dog has turned away
  int earnedStars = -1;   // the stars of the win; -1 until the level is won

  int BonesAmount() const { return bonesAmount; }
  void SetBonesAmount(int v) { bonesAmount = v; }

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;

  // True from the moment a win is recorded: nothing may lose the level after it.
  bool Won() const { return earnedStars >= 0; }

  void CheckAllGoals() { CheckMissions(); }
  void CheckMissions();
  bool MissionsAcomplished();
  void SubscribeMissions();
  void UnsubscribeMissions();
  void LockGates();
  void RewardPlayer();
  void RewardClaimed();
  void EndLevel();
  void Pause();
  host::Routine RestartInSeconds();
  void StartRestart() { StartRoutine(RestartInSeconds()); }

  // Selection of objects.
  void SelectObject();
  static host::SceneObject* FindClosestToPointer(const std::vector<host::SceneObject*>& listedObjects, host::Vec3 point);
  void AttachSelector(host::SceneObject& selected);
  // The pointer's world point, as selection and tap steering take it.
  static host::Vec3 PointerWorldPoint();

 private:
  // Counts one bone picked up; true when it was the last.
  bool CountBone();
  // Sets what the farmer throws for a win that pays `pay` bones.
  void PlanPayment(int pay);
  int payLeft_ = -1;  // the bones the thrown bones still carry; -1 before a win: one each
  // Tab or the gamepad's south button takes the dog under control, as a tap on it would.
  void SelectDogByKey();
  PauseKeys pauseKeys_;
  std::vector<host::CallbackList::Handle> subscriptions_;
};

}  // namespace game
