#pragma once
// A round-up against the clock: the level must be won within `seconds` of game time (a pause
// stops the clock). The clock's text counts down the time left as minutes and seconds; when it
// runs out before the win, `timeUp` is shown and the level starts again after
// `restartDelay` seconds. The win stops the clock where it stands.
#include "host/core/component.h"
#include "host/core/ref.h"

namespace host {
class Text;
}

namespace game {

class RoundUpClock : public host::Component {
  HOST_COMPONENT(RoundUpClock)
 public:
  float seconds = 60;
  float restartDelay = 2.5f;
  host::Ref<host::Text> clockText;
  host::Ref<host::SceneObject> timeUp;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnStart() override;
  void OnFrame() override;

  // Seconds left on the clock.
  float left() const { return left_; }
  bool runOut() const { return runOut_; }

 private:
  host::Routine StartAgain();
  void Show();
  float left_ = 0;
  bool runOut_ = false;
  bool stopped_ = false;
};

}  // namespace game
