#pragma once
// The full-screen card of a local advert: it counts down `seconds` of real time (a paused
// game still counts), offers its skip button once `skipAfter` have passed, and tells the
// advertising service finished or skipped exactly once before it goes. A card that goes any
// other way (a scene load) counts as skipped.
#include <string>

#include "host/core/component.h"
#include "host/core/ref.h"

namespace host {

class Button;
class Text;

class AdvertCard : public Component {
  HOST_COMPONENT(AdvertCard)
 public:
  float seconds = 15;
  float skipAfter = 5;
  Ref<Text> countdown;          // "N" seconds left
  Ref<Button> skip;             // hidden until skipAfter
  // Translation entries of the line under the card, by placement: rewarded (the player watches
  // for bones) or plain. A text that is no entry is shown as it is.
  std::string rewardedLine = "advert.rewarded";
  std::string plainLine = "advert.plain";
  Ref<Text> line;

  void Describe(FieldVisitor& v) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  float elapsed() const { return elapsed_; }

 private:
  void End(bool finished);
  void ShowCountdown();
  float elapsed_ = 0;
  bool ended_ = false;
};

}  // namespace host
