#include "game/missions/sheeps_inside_corral.h"

#include "game/actors/sheep_group.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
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
}

void SheepsInsideCorral::OnStart() {
  if (goalCount < 1)
    host::Log::Error("SheepsInsideCorral on '" + object().name + "': goalCount must be at least 1");
  if (corralText && corralImage) ShowProgress();
}

void SheepsInsideCorral::ShowProgress() {
  corralText->SetText(std::to_string(current) + "/" + std::to_string(goalCount));
  StopAllRoutines();
  StartRoutine(FillTheCircle());
}

bool SheepsInsideCorral::Counts(host::Collider2D& c) const {
  if (c.isTrigger() || !c.object().CompareTag("sheep")) return false;
  if (!useGroup) return true;
  auto* g = c.object().GetComponent<SheepGroup>();
  return g && g->group == group;
}

void SheepsInsideCorral::OnTriggerBegin(host::Collider2D& c) {
  if (c.isTrigger()) return;
  if (Counts(c)) ++current;
  if (c.object().CompareTag("player") && !AllowPlayerInside) PlayerInside = true;
  CheckAcomplish();
}

void SheepsInsideCorral::OnTriggerEnd(host::Collider2D& c) {
  if (c.isTrigger()) return;
  if (c.object().CompareTag("sheep")) {
    if (Counts(c)) --current;
    CheckAcomplish();
  }
  if (c.object().CompareTag("player")) {
    PlayerInside = false;
    CheckAcomplish();
  }
}

void SheepsInsideCorral::CheckAcomplish() {
  // Routines only run while the component is active; the count and the report go on regardless.
  if (corralText && corralImage) ShowProgress();
  if (current == goalCount && !PlayerInside) {
    GoalAcomplished = true;
    OnAcomplish.Invoke();
  } else {
    GoalAcomplished = false;
  }
}

host::Routine SheepsInsideCorral::FillTheCircle() {
  for (int i = 0; i < 200; ++i) {
    host::Image* image = corralImage.get();
    if (!image) co_return;
    float ratio = goalCount != 0 ? static_cast<float>(current) / static_cast<float>(goalCount) : 0.0f;
    image->SetFillAmount(host::Lerp(image->fillAmount, ratio, 0.1f));
    co_await host::NextFrame();
  }
}

}  // namespace game
