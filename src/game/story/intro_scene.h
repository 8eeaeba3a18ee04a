#pragma once
// The title card: the game's title over a field, shown for `seconds` of game time, then the
// main menu. A tap, a click, a key or a gamepad button goes on at once, but never before
// `leastSeconds`, so the card is always seen.
#include "host/core/component.h"
#include "host/core/content_rules.h"

namespace game {

class IntroScene : public host::Component {
  HOST_COMPONENT(IntroScene)
 public:
  float seconds = 2.5f;
  float leastSeconds = 1.0f;

  void Describe(host::FieldVisitor& v) override {
    v.Field("seconds", seconds, host::Min{0});
    v.Field("leastSeconds", leastSeconds, host::Min{0});
  }
  void Validate(host::ContentRules& rules) override {
    if (std::string error = rules.CheckName(host::NameKind::Scene, "MainMenu"); !error.empty()) rules.Problem("", error);
    if (leastSeconds > seconds) rules.Problem("leastSeconds", "is longer than seconds, the card's whole time");
  }
  void OnStart() override;
  void OnFrame() override;

 private:
  bool leaving_ = false;
  double start_ = 0;
};

// Whether the player pressed anything this frame: the pointer, a key or a gamepad button.
bool AnyPressThisFrame();

}  // namespace game
