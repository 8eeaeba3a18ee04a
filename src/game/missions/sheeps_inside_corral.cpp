/*
 * Keeps a count of the sheep bodies inside the trigger area and decides from it whether the goal
 * is met. The enter and leave handlers update the count, the list of counted sheep and the dog's
 * state, then end in CheckAcomplish, which also refreshes the counter display. The leave flash
 * runs apart from this: the leave handler only sets the time left, and the frame update uses it
 * up.
 */
#include "game/missions/sheeps_inside_corral.h"

#include <algorithm>
#include <cmath>

#include "game/actors/sheep_group.h"
#include "game/actors/sheep_movement.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/physics2d/collider2d.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace game {

void SheepsInsideCorral::Describe(host::FieldVisitor& v) {
  v.Field("useGroup", useGroup);
  v.Field("group", group);
  v.Field("goalCount", goalCount, host::Required{}, host::Min{1});
  v.Field("AllowPlayerInside", AllowPlayerInside);
  v.Field("corralText", corralText);
  v.Field("corralImage", corralImage);
  v.Field("leaveFlashColor", leaveFlashColor);
  v.Field("leaveFlashSeconds", leaveFlashSeconds);
  v.Field("settleCounted", settleCounted);
}

void SheepsInsideCorral::OnStart() {
  if (corralText && corralImage) ShowProgress();
}

void SheepsInsideCorral::ShowProgress() {
  corralText->SetText(std::to_string(current) + "/" + std::to_string(goalCount));
  // Stops the previous fill, so that two of them do not both move the image in one frame.
  StopAllRoutines();
  StartRoutine(FillTheCircle());
}

// Asked on the way in and on the way out, so both answers must agree for a sheep or the count
// drifts. With useGroup set, a sheep without a SheepGroup does not count.
bool SheepsInsideCorral::Counts(host::Collider2D& c) const {
  if (c.isTrigger() || !c.object().CompareTag("sheep")) return false;
  if (!useGroup) return true;
  auto* g = c.object().GetComponent<SheepGroup>();
  return g && g->group == group;
}

void SheepsInsideCorral::OnTriggerBegin(host::Collider2D& c) {
  if (c.isTrigger()) return;
  if (Counts(c)) {
    ++current;
    counted_.emplace_back(&c.object());
    SettleCounted();
  }
  if (c.object().CompareTag("player")) {
    if (!AllowPlayerInside) PlayerInside = true;
    dogInside_ = true;
    SettleCounted();
  }
  CheckAcomplish();
}

void SheepsInsideCorral::SettleCounted() {
  if (!settleCounted) return;
  std::erase_if(counted_, [](const host::Ref<host::SceneObject>& s) { return !s; });
  const host::Collider2D* area = object().GetComponent<host::Collider2D>();
  host::Vec2 middle = area ? area->bounds().center() : transform().position().xy();
  for (auto& sheep : counted_)
    if (auto* m = sheep->GetComponent<SheepMovement>()) m->Settle(!dogInside_, middle);
}

void SheepsInsideCorral::OnTriggerEnd(host::Collider2D& c) {
  if (c.isTrigger()) return;
  if (c.object().CompareTag("sheep")) {
    if (Counts(c)) {
      --current;
      flashLeft_ = leaveFlashSeconds;
      std::erase_if(counted_, [&](const host::Ref<host::SceneObject>& s) { return !s || s.get() == &c.object(); });
      // The sheep is already out of the list, so SettleCounted no longer reaches it and it is told
      // here.
      if (settleCounted)
        if (auto* m = c.object().GetComponent<SheepMovement>()) m->Settle(false);
    }
    CheckAcomplish();
  }
  if (c.object().CompareTag("player")) {
    PlayerInside = false;
    dogInside_ = false;
    SettleCounted();
    CheckAcomplish();
  }
}

void SheepsInsideCorral::CheckAcomplish() {
  // Routines only run while the component is active; the count and the report go on regardless.
  if (corralText && corralImage) ShowProgress();
  // Equality, not a minimum: with a goal of 3, a fourth sheep takes the accomplishment back until
  // one leaves.
  if (current == goalCount && !PlayerInside) {
    GoalAcomplished = true;
    OnAcomplish.Invoke();
  } else {
    GoalAcomplished = false;
  }
}

void SheepsInsideCorral::TintCounter(host::Color tint) {
  if (host::Text* text = corralText.get()) text->SetTint(tint);
  if (host::Image* image = corralImage.get()) image->SetTint(tint);
}

// Three pulses towards the flash colour, driven by the frame rather than a routine: the
// counter's fill routine is restarted at every change of the count.
void SheepsInsideCorral::OnFrame() {
  if (flashLeft_ <= 0) return;
  flashLeft_ = std::max(0.0f, flashLeft_ - host::Time::unscaledDeltaTime());
  float phase = leaveFlashSeconds > 0 ? 1 - flashLeft_ / leaveFlashSeconds : 1;
  // The sine runs through three half waves: with 1.2 seconds the peaks come 0.2, 0.6 and 1.0
  // seconds in. The last step uses exactly 0, which leaves the counter white.
  float pulse = flashLeft_ > 0 ? std::fabs(std::sin(phase * 3 * 3.14159265f)) : 0;
  TintCounter(host::Lerp(host::Color{1, 1, 1, 1}, leaveFlashColor, pulse));
}

host::Routine SheepsInsideCorral::FillTheCircle() {
  for (int i = 0; i < 200; ++i) {
    host::Image* image = corralImage.get();
    if (!image) co_return;
    float ratio = goalCount != 0 ? static_cast<float>(current) / static_cast<float>(goalCount) : 0.0f;
    // Closes a tenth of the remaining gap: from 0 towards 0.5 the fill goes 0.05, 0.095 and so on.
    image->SetFillAmount(host::Lerp(image->fillAmount, ratio, 0.1f));
    co_await host::NextFrame();
  }
}

}  // namespace game
