/*
 * Records the campaign as finished when the scene starts, then waits for RollCredits. That call
 * shows the credits and starts the RollThenMenu routine, while OnFrame watches for a press to skip
 * them. Both ways end in loading the main menu, and the shared leaving_ flag lets only the first
 * of them do it.
 */
#include "game/story/ending_scene.h"

#include <algorithm>

#include "game/progress/story_progress.h"
#include "game/story/intro_scene.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/ui/ui_rect.h"

namespace game {
namespace {
// A press this soon after the credits start is the Continue tap itself, not a wish to skip.
constexpr double kLeastRoll = 1.0;
}  // namespace

void EndingScene::Describe(host::FieldVisitor& v) {
  v.Field("thisLevel", thisLevel, host::Required{});
  v.Field("CreditsScreen", CreditsScreen, host::Required{});
  v.Field("Roll", Roll, host::Required{});
  v.Field("rollDistance", rollDistance);
  v.Field("rollSeconds", rollSeconds, host::Min{0.1});
  v.Method("RollCredits", this, &EndingScene::RollCredits);
}

void EndingScene::OnStart() {
  if (host::SceneObject* credits = CreditsScreen.get()) credits->SetActive(false);
  Level* level = thisLevel.get();
  if (!level) {
    Problem("thisLevel is not set; the finished campaign is not saved");
    return;
  }
  // RecordStorySeen moves Continue only when there is a next level; set here first, it stays on
  // this scene when the story has none.
  SetContinueScene(level->currentSceneName);
  RecordStorySeen(host(), *level, level->NextLevel.get(), static_cast<float>(host::Time::timeSinceLevelLoad()));
  host::Log::Info("The story is over: the campaign is finished");
}

void EndingScene::RollCredits() {
  if (rolling_) return;
  rolling_ = true;
  // OnFrame measures the least roll time from this moment, not from the scene's start.
  rollStarted_ = host::Time::timeSinceLevelLoad();
  if (host::SceneObject* credits = CreditsScreen.get()) credits->SetActive(true);
  host::Log::Info("Credits");
  StartRoutine(RollThenMenu());
}

void EndingScene::OnFrame() {
  if (!rolling_ || leaving_) return;
  if (host::Time::timeSinceLevelLoad() - rollStarted_ >= kLeastRoll && AnyPressThisFrame()) {
    leaving_ = true;
    host().LoadScene("MainMenu");
  }
}

host::Routine EndingScene::RollThenMenu() {
  host::UiRect* roll = Roll.get();
  host::Vec2 from = roll ? roll->anchoredPosition() : host::Vec2{};
  double start = host::Time::timeSinceLevelLoad();
  for (;;) {
    // With 1800 units over 18 seconds, 9 seconds give t = 0.5 and a shift of 900. The shift is
    // capped at t = 1, so a late last frame cannot carry the roll past its end.
    float t = static_cast<float>((host::Time::timeSinceLevelLoad() - start) / rollSeconds);
    if (roll) roll->SetAnchoredPosition({from.x, from.y + rollDistance * std::min(t, 1.0f)});
    if (t >= 1) break;
    co_await host::NextFrame();
  }
  co_await host::Wait(1.5f);
  // A press during the roll or this last wait may already have asked for the menu.
  if (!leaving_) {
    leaving_ = true;
    host().LoadScene("MainMenu");
  }
}

}  // namespace game
