/*
 * Works out the time left afresh each frame from the time since the level loaded, and shows it.
 * Two flags end the counting: the manager's win callback sets one, reaching zero sets the other.
 * Running out also cuts the manager off from its missions before the restart routine begins.
 */
#include "game/level/round_up_clock.h"

#include <cmath>
#include <cstdio>

#include "game/level/game_manager.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/ui/text.h"

namespace game {

void RoundUpClock::Describe(host::FieldVisitor& v) {
  v.Field("seconds", seconds);
  v.Field("restartDelay", restartDelay);
  v.Field("clockText", clockText);
  v.Field("timeUp", timeUp);
}

void RoundUpClock::Validate(host::ContentRules& rules) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0)) rules.Problem("seconds", "must be more than 0: the time the round-up may take");
  if (restartDelay < 0) rules.Problem("restartDelay", "must not be negative");
  if (!rules.FindFirst<GameManager>()) rules.Problem("", "the scene has no level manager to stop the clock at the win");
}

void RoundUpClock::OnStart() {
  left_ = seconds;
  if (GameManager* m = GameManager::instance.get()) m->OnWin.Add([this] { stopped_ = true; });
  Show();
}

void RoundUpClock::OnFrame() {
  if (stopped_ || runOut_) return;
  left_ = std::max(0.0f, seconds - static_cast<float>(host::Time::timeSinceLevelLoad()));
  Show();
  if (left_ > 0) return;
  // Set before the routine starts, so later frames return early and the restart is started just
  // once.
  runOut_ = true;
  host::Log::Info("Round-up: time is up");
  // No win can come once the time is up.
  if (GameManager* m = GameManager::instance.get()) m->UnsubscribeMissions();
  if (host::SceneObject* shown = timeUp.get()) shown->SetActive(true);
  StartRoutine(StartAgain());
}

void RoundUpClock::Show() {
  host::Text* t = clockText.get();
  if (!t) return;
  // Rounded up, so 59.2 seconds left reads 1:00, 0.3 reads 0:01, and 0:00 appears only when the
  // time is gone.
  const int whole = static_cast<int>(std::ceil(left_));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d:%02d", whole / 60, whole % 60);
  t->SetText(buf);
}

host::Routine RoundUpClock::StartAgain() {
  co_await host::Wait(restartDelay);
  host().LoadScene(host().activeSceneName());
}

}  // namespace game
