/*
 * Runs a level from its setup to the end screen. OnCreate gathers the missions and subscribes to
 * them; a report leads to CheckMissions, which asks them all and, on a win, rates the result,
 * plans the payment, saves and has the farmer throw bones. Each bone picked up comes back through
 * RewardClaimed, and the last one calls EndLevel, which adds the claimed bones to the progress and
 * shows the win screen. The count bonesAmount ties these steps together: it holds the level's
 * reward until the win and the throws still to be claimed after it.
 */
#include "game/level/game_manager.h"

#include <algorithm>

#include "game/actors/good_boy.h"
#include "game/data/game_progress_data.h"
#include "game/level/farmer.h"
#include "game/mechanisms/activators.h"
#include "game/missions/gates_locker.h"
#include "game/progress/load_game.h"
#include "game/progress/stars.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/input/input.h"
#include "host/ui/text.h"

namespace game {

host::Ref<GameManager> GameManager::instance;

void GameManager::Describe(host::FieldVisitor& v) {
  v.Field("LevelData", LevelData, host::Required{});
  v.Field("autoselectPlayer", autoselectPlayer);
  v.Field("SelectorObject", SelectorObject, host::Required{});
  v.Field("SelectorOffset", SelectorOffset);
  v.Field("farmer", farmer);
  v.Field("pauseScreen", pauseScreen);
  v.Field("WinScreen", WinScreen, host::Required{});
  v.Field("TextTimer", TextTimer);
  v.Field("BonesCounter", BonesCounter);
  v.Method("CheckAllGoals", this, &GameManager::CheckAllGoals);
  v.Method("RewardClaimed", this, &GameManager::RewardClaimed);
  v.Method("EndLevel", this, &GameManager::EndLevel);
  v.Method("Pause", this, &GameManager::Pause);
  v.Method("RestartInSeconds", this, &GameManager::StartRestart);
  v.Method("SelectObject", this, &GameManager::SelectObject);
}

void GameManager::Validate(host::ContentRules& rules) {
  if (autoselectPlayer && !rules.FindFirst<GoodBoy>())
    rules.Problem("autoselectPlayer", "is set, but the scene has no GoodBoy to select");
}

void GameManager::OnCreate() {
  // Set here rather than in OnStart because AddBonusBones looks the manager up in its own OnStart
  // and expects bonesAmount to hold the base reward by then.
  instance = this;
  AllGoals.clear();
  for (BaseMission* m : host().scene().FindAll<BaseMission>()) AllGoals.push_back(m);
  SubscribeMissions();
  if (Level* level = LevelData.get()) bonesAmount = level->rewardAmount;
  else Problem("LevelData is not set");
}

void GameManager::OnEnable() {
  SelectorAnim = nullptr;
  if (host::SceneObject* marker = SelectorObject.get())
    SelectorAnim = marker->GetComponentInChildren<host::Animator>(true);
  SelectedObject = nullptr;
}

void GameManager::OnStart() {
  if (!autoselectPlayer) return;
  GoodBoy* dog = host().scene().FindFirst<GoodBoy>();
  if (!dog) {
    Problem("autoselectPlayer is set but the scene has no GoodBoy");
    return;
  }
  dog->Select();
  AttachSelector(dog->object());
  LockPlayer = true;
}

void GameManager::OnFrame() {
  if (host::Input::PointerReleasedThisFrame()) SelectObject();
  if (host::Input::KeyPressed(host::Key::Tab) || host::Input::PadPressed(host::PadButton::South)) SelectDogByKey();
  if (host::SceneObject* screen = pauseScreen.get()) {
    switch (pauseKeys_.Read(screen->activeSelf())) {
      case PauseKeys::Action::Pause: Pause(); break;
      case PauseKeys::Action::Resume: screen->SetActive(false); break;
      case PauseKeys::Action::None: break;
    }
  }
}

void GameManager::SelectDogByKey() {
  GoodBoy* dog = host().scene().FindFirst<GoodBoy>();
  // A repeated press while the dog is already selected and locked changes nothing, so the marker
  // is not attached again.
  if (!dog || (LockPlayer && SelectedObject.get() == &dog->object())) return;
  AttachSelector(dog->object());
  LockPlayer = true;
}

// With no missions in AllGoals the loop is skipped and the answer is true, so the first check wins
// the level.
bool GameManager::MissionsAcomplished() {
  for (auto& goal : AllGoals) {
    BaseMission* m = goal.get();
    // A destroyed mission can no longer be accomplished.
    if (!m || !m->Acomplish()) return false;
  }
  return true;
}

// Keeps subscriptions_ parallel to AllGoals, with 0 holding the place of a destroyed mission,
// because UnsubscribeMissions pairs the two lists by index. Dropping the old subscriptions first
// keeps a repeated call from subscribing a mission twice.
void GameManager::SubscribeMissions() {
  UnsubscribeMissions();
  for (auto& goal : AllGoals)
    if (BaseMission* m = goal.get()) subscriptions_.push_back(m->OnAcomplish.Add([this] { CheckAllGoals(); }));
    else subscriptions_.push_back(0);
}

void GameManager::UnsubscribeMissions() {
  for (std::size_t i = 0; i < subscriptions_.size() && i < AllGoals.size(); ++i)
    if (BaseMission* m = AllGoals[i].get()) m->OnAcomplish.Remove(subscriptions_[i]);
  subscriptions_.clear();
}

namespace {
// Most bones the farmer throws for one win; a larger payment is shared among them.
constexpr int kMostBonesThrown = 5;
}  // namespace

void GameManager::CheckMissions() {
  if (!MissionsAcomplished()) return;
  // Missions may report more often than needed, so they are cut off before anything is paid; a
  // later report would otherwise rate, save and pay the same win again.
  UnsubscribeMissions();
  Level* level = LevelData.get();
  if (!level) {
    Problem("won, but LevelData is not set");
    RewardPlayer();
    OnWin.Invoke();
    return;
  }
  // A level without a successor is linked to itself, so the next line has a record to make
  // available and the win leads back to the same level.
  if (!level->NextLevel) level->NextLevel = level;
  level->NextLevel->Available = true;
  float t = static_cast<float>(host::Time::timeSinceLevelLoad());
  if (host::Text* timer = TextTimer.get()) timer->SetText(FormatTime(t));
  // Must be read before result is overwritten below, or a first win would reach BonesToPay as a
  // repeated one.
  const bool wonBefore = level->result > 0;
  earnedStars = StarsFor(*level, WinMeasure{t, wolvesTurned});
  // Bones found in the level (bonus bones) are paid on top of what the stars pay.
  int found = std::max(0, bonesAmount - level->rewardAmount);
  // PlanPayment overwrites bonesAmount, so found has to be worked out first: a rewardAmount of 3
  // raised to 5 by bonus bones gives 2 found.
  PlanPayment(BonesToPay(*level, earnedStars, wonBefore) + found);
  // A bought bonus level starts at 0 ("no time yet"): its first win records its time too.
  float r = level->result;
  // A result of zero or less is no time to beat and is replaced; otherwise only a faster win
  // counts, so 40 replaces 42.5 and 50 does not.
  if (t < r || r <= 0) level->result = t;
  level->stars = std::max(level->stars, earnedStars);
  host::Log::Info("Level '" + level->currentSceneName + "' won in " + FormatTime(t) + " with " +
                  std::to_string(earnedStars) + " stars, paying " + std::to_string(payLeft_) + " bones");
  // Saves the stars, time and opened level before any bone is thrown; EndLevel saves again once
  // the claimed bones are added.
  LoadGame::SaveGameProgress();
  LockGates();
  RewardPlayer();
  OnWin.Invoke();
}

void GameManager::LockGates() {
  for (GatesLocker* locker : host().scene().FindAll<GatesLocker>()) locker->Lock();
  SilenceActivators(host().scene());
}

void GameManager::RewardPlayer() {
  Farmer* thrower = farmer.get();
  // With nothing to throw, no last pickup would ever end the level: it ends now.
  if (!thrower || !thrower->isActiveAndEnabled() || bonesAmount <= 0) {
    EndLevel();
    return;
  }
  // Passes the number of throws, not the bones owed; CountBone works out what each pickup is
  // worth.
  thrower->StartRoutine(thrower->ThrowBones(bonesAmount));
}

// Splits a payment into what is owed (payLeft_) and how many throws carry it (bonesAmount): 12
// bones become 5 throws, 3 bones stay 3 throws.
void GameManager::PlanPayment(int pay) {
  payLeft_ = pay;
  bonesAmount = std::min(pay, kMostBonesThrown);
}

bool GameManager::CountBone() {
  // Before a win each bone is one; after it the payment is shared, the larger shares first.
  int value = 1;
  // Rounds up the share of what is left over the throws left, so the shares add up exactly: 12
  // over 5 throws pays 3, 3, 2, 2, 2.
  if (payLeft_ >= 0 && bonesAmount > 0) value = (payLeft_ + bonesAmount - 1) / bonesAmount;
  if (payLeft_ >= 0) payLeft_ -= value;
  bonesClaimed += value;
  int before = bonesAmount;
  bonesAmount -= 1;
  // True just for the claim that takes the count from 1 to 0; one that finds it at 0 or below does
  // not end the level again.
  return before == 1;
}

void GameManager::RewardClaimed() {
  if (CountBone()) EndLevel();
}

void GameManager::EndLevel() {
  SetEnabled(false);
  if (host::Text* counter = BonesCounter.get()) counter->SetText(std::to_string(bonesClaimed));
  if (host::SceneObject* win = WinScreen.get()) win->SetActive(true);
  else Problem("WinScreen is not set");
  if (GameProgressData* progress = GameProgressData::instance.get()) {
    // Since bonesClaimed is not reset here, EndLevel must run once per level; another call would
    // add the same bones again.
    progress->BonesCollected += bonesClaimed;
    LoadGame::SaveGameProgress();
  }
  if (host::SceneObject* marker = SelectorObject.get()) marker->SetActive(false);
  LockPlayer = false;
}

void GameManager::Pause() {
  // Once the level is won or lost the manager is off: a pause would stack over the end screen.
  if (!isActiveAndEnabled()) return;
  if (host::SceneObject* p = pauseScreen.get()) p->SetActive(true);
}

host::Routine GameManager::RestartInSeconds() {
  co_await host::Wait(5);
  host().LoadScene(0);
}

}  // namespace game
