/*
 * Leads the player through the tutorial by tying game events to the farmer's phrases. OnStart
 * subscribes to the dog's selection, the gate and corral triggers and two of the narrator's phrase
 * slots, and the handlers switch the stage objects and move the narration on. The player may run
 * ahead of the farmer, so the later events use JumpToPhrase, which skips the phrases between.
 * Stage 3 is the exception: OnFrame holds it back until the pen is full.
 */
#include "game/story/tutorial_script.h"

#include "game/actors/good_boy.h"
#include "game/level/game_manager.h"
#include "game/mechanisms/set_active_on_trigger_enter.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/story/narrate_script.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"

namespace game {
namespace {

void SetActive(host::SceneObject* o, bool active) {
  if (o) o->SetActive(active);
}

void SetAllActive(const std::vector<host::Ref<host::SceneObject>>& objects, bool active) {
  for (const auto& o : objects) SetActive(o.get(), active);
}

// Gives null both for an empty list and for an unset first entry; SetActive above accepts either.
host::SceneObject* First(const std::vector<host::Ref<host::SceneObject>>& objects) {
  return objects.empty() ? nullptr : objects.front().get();
}

}  // namespace

void TutorialScript::Describe(host::FieldVisitor& v) {
  v.Field("gm", gm, host::Required{});
  v.Field("GateOpenedWide", GateOpenedWide, host::Required{});
  v.Field("CorralArea", CorralArea, host::Required{});
  v.Field("LockGates", LockGates, host::Required{});
  v.Field("SelectionTutorial", SelectionTutorial);
  v.Field("FarmerNarrateScript", FarmerNarrateScript, host::Required{});
  v.Field("Woof", Woof, host::Required{});
  v.Field("ButtonWoof", ButtonWoof);
  v.Field("LockYourselfHint", LockYourselfHint);
  v.Field("Tutorials", Tutorials);
  v.Field("Stage0", Stage0);
  v.Field("Stage1", Stage1);
  v.Field("Stage2", Stage2);
  v.Field("Stage3", Stage3);
}

void TutorialScript::Validate(host::ContentRules& rules) {
  if (NarrateScript* farmer = FarmerNarrateScript.get();
      farmer && static_cast<int>(farmer->phrases.size()) < kPhrasesNeeded)
    rules.Problem("FarmerNarrateScript", "has " + std::to_string(farmer->phrases.size()) + " phrases; the tutorial needs at least " +
                                             std::to_string(kPhrasesNeeded));
  if (!First(Tutorials)) rules.Problem("Tutorials", "needs its first object: the gate-opening explanation");
}

void TutorialScript::OnStart() {
  if (GoodBoy* dog = Woof.get()) {
    selectedHandle_ = dog->OnSelected.Add([this] { FirstSelection(); });
    deselectedHandle_ = dog->OnDeselected.Add([this] { OnWoofDeselectShowSelectionMenu(); });
  } else {
    Problem("Woof is not set; the selection hints never end");
  }
  StartRoutine(SetActiveInitialObjects());
  if (NarrateScript* farmer = FarmerNarrateScript.get()) {
    // The slots were sized by the phrases on creation; a narrator with too few has no slot to fill.
    if (farmer->Actions.size() > 4) {
      // Cleared first, so that the tutorial's callback is the only one in the slot.
      farmer->Actions[2].Clear();
      farmer->Actions[2].Add([this] { OpenGatesHelp(); });
      farmer->Actions[4].Clear();
      farmer->Actions[4].Add([this] { StartStage2(); });
    } else {
      Problem("FarmerNarrateScript has " + std::to_string(farmer->Actions.size()) + " phrases; stages 1 and 2 never open");
    }
  } else {
    Problem("FarmerNarrateScript is not set");
  }
  if (LockGates) LockGates->onActivate.Add([this] { OnGateLocked(); });
  else Problem("LockGates is not set");
  if (GateOpenedWide) gateOpenedHandle_ = GateOpenedWide->onActivate.Add([this] { GateOpened(); });
  else Problem("GateOpenedWide is not set");
  if (CorralArea) CorralArea->onActivate.Add([this] { OnStage2Complete(); });
  else Problem("CorralArea is not set");
}

// The first hint appears after 6 seconds and each further one a second later, until FirstSelection
// stops the routine.
host::Routine TutorialScript::SetActiveInitialObjects() {
  co_await host::Wait(5);
  for (std::size_t i = 0; i < Stage0.size(); ++i) {
    co_await host::Wait(1);
    SetActive(Stage0[i].get(), true);
  }
}

void TutorialScript::FirstSelection() {
  // Ends the hint routine before Stage0 is hidden, or it would go on showing the remaining hints.
  StopAllRoutines();
  NarrateScript* farmer = FarmerNarrateScript.get();
  // If phrase 0 is still typing, this step completes it and the step below starts phrase 1. If it
  // was already said, this one is skipped, so phrase 1 follows in both cases.
  if (farmer && farmer->narrateMode) farmer->NarrationStepForward();
  SetAllActive(Stage0, false);
  // Later selections must not move the farmer on, so the handler removes itself after its first
  // run.
  if (GoodBoy* dog = Woof.get()) dog->OnSelected.Remove(selectedHandle_);
  if (farmer) farmer->NarrationStepForward();
  SetActive(ButtonWoof.get(), true);
}

void TutorialScript::OnWoofDeselectShowSelectionMenu() {
  SetActive(SelectionTutorial.get(), true);
  if (GoodBoy* dog = Woof.get()) dog->OnDeselected.Remove(deselectedHandle_);
}

// Runs from slot 2, once phrase 2 has been said. If the gate opens before that, GateOpened jumps
// past the phrase and this help is not shown.
void TutorialScript::OpenGatesHelp() {
  SetActive(ButtonWoof.get(), false);
  SetAllActive(Stage1, true);
  SetActive(First(Tutorials), true);
}

void TutorialScript::GateOpened() {
  if (GateOpenedWide) GateOpenedWide->onActivate.Remove(gateOpenedHandle_);
  SetActive(ButtonWoof.get(), true);
  SetAllActive(Stage1, false);
  SetActive(First(Tutorials), false);
  JumpToPhrase(3, false);
}

void TutorialScript::StartStage2() {
  SetActive(ButtonWoof.get(), false);
  SetAllActive(Stage2, true);
}

void TutorialScript::OnStage2Complete() {
  SetAllActive(Stage1, false);
  SetAllActive(Stage2, false);
  JumpToPhrase(5, true);
  // Only noted here; the sheep may still be on their way in, so OnFrame keeps checking the count.
  stage3Due_ = true;
}

void TutorialScript::OnFrame() {
  if (!stage3Due_) return;
  // A level without a pen has nothing to wait for.
  const SheepsInsideCorral* pen = host().scene().FindFirst<SheepsInsideCorral>();
  if (pen && pen->current < pen->goalCount) return;
  // Reset before the stage is shown, so it opens once per completion and the scene is not searched
  // again every frame.
  stage3Due_ = false;
  SetAllActive(Stage3, true);
}

void TutorialScript::OnGateLocked() {
  host::Log::Info("OnGateLocked");
  GameManager* manager = gm.get();
  if (!manager) {
    Problem("gm is not set; the end of the tutorial cannot be told");
    return;
  }
  // The handler stays subscribed, so locking the gate too early costs nothing: the next activation
  // checks the missions again.
  if (!manager->MissionsAcomplished()) return;
  SetActive(LockYourselfHint.get(), false);
  SetAllActive(Stage1, false);
  SetAllActive(Stage2, false);
  JumpToPhrase(6, true);
}

// Makes the farmer say the given phrase, moving back as well as forward. If he is already at it,
// the step starts it or, while it is typing, completes it. Otherwise the typing is dropped without
// PhraseSaid, so the callbacks of the phrases left behind do not run.
void TutorialScript::JumpToPhrase(int phrase, bool hideButtonWhenMoved) {
  NarrateScript* farmer = FarmerNarrateScript.get();
  if (!farmer) return;
  if (farmer->currentStep != phrase) {
    farmer->StopAllRoutines();
    // Stopping the routine leaves the flag set, and the step below would then complete the new
    // phrase at once instead of typing it.
    farmer->narrateMode = false;
    farmer->currentStep = phrase;
    // A jump to phrase 5 from an earlier one skips slot 4, whose StartStage2 would have hidden the
    // button, so it is hidden here.
    if (hideButtonWhenMoved) SetActive(ButtonWoof.get(), false);
  }
  farmer->NarrationStepForward();
}

}  // namespace game
