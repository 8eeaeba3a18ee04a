#pragma once
// The corral mission: counts the sheep whose bodies are inside its trigger area and is
// accomplished when the count equals the goal while the dog is outside (unless allowed in).
// A counted sheep walking out makes the counter flash, so a drop in the count is seen.
#include <vector>

#include "game/level/base_mission.h"
#include "host/core/ref.h"
#include "host/core/scene_object.h"

namespace host {
class Text;
class Image;
}  // namespace host

namespace game {

class SheepsInsideCorral : public BaseMission {
  HOST_COMPONENT(SheepsInsideCorral)
 public:
  bool useGroup = false;
  int group = 1;
  int goalCount = 0;
  bool AllowPlayerInside = false;
  int current = 0;
  bool GoalAcomplished = false;
  bool PlayerInside = false;
  host::Ref<host::Text> corralText;
  host::Ref<host::Image> corralImage;
  host::Color leaveFlashColor{1, 0.3f, 0.25f, 1};
  float leaveFlashSeconds = 1.2f;
  // Counted sheep calm down (SheepMovement::settled) until the dog comes into the pen.
  bool settleCounted = false;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerBegin(host::Collider2D& other) override;
  void OnTriggerEnd(host::Collider2D& other) override;

  bool Acomplish() override { return GoalAcomplished; }
  void CheckAcomplish();
  host::Routine FillTheCircle();
  // Seconds of the flash still to show (0 when none).
  float leaveFlashLeft() const { return flashLeft_; }

 private:
  bool Counts(host::Collider2D& c) const;
  void ShowProgress();
  void TintCounter(host::Color tint);
  // Counted sheep are told to settle, or to stir while the dog is in the pen.
  void SettleCounted();
  float flashLeft_ = 0;
  bool dogInside_ = false;  // the dog in the pen, whether or not it spoils the count
  std::vector<host::Ref<host::SceneObject>> counted_;
};

}  // namespace game
