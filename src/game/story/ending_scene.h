#pragma once
// The end of the story: reaching it records the campaign as finished; the farmer's closing
// words are followed, on the player's Continue, by the credits rolling up the screen, then the
// main menu. A press while they roll goes to the menu at once.
#include "game/data/level.h"
#include "host/core/component.h"
#include "host/core/ref.h"

namespace host {
class UiRect;
}

namespace game {

class EndingScene : public host::Component {
  HOST_COMPONENT(EndingScene)
 public:
  host::Ref<Level> thisLevel;
  host::Ref<host::SceneObject> CreditsScreen;  // shown when the credits roll
  host::Ref<host::UiRect> Roll;                // moved up from its place by `rollDistance`
  float rollDistance = 1800;                   // canvas units
  float rollSeconds = 18;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnFrame() override;

  // Wired to the ending's Continue.
  void RollCredits();
  bool rolling() const { return rolling_; }

 private:
  host::Routine RollThenMenu();
  bool rolling_ = false;
  bool leaving_ = false;
  double rollStarted_ = 0;
};

}  // namespace game
