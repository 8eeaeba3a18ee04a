/*
 * Fills in the hint's message once at the start, then waits for the joystick's first input and
 * fades the hint's graphics out. OnStart pairs each graphic with its own alpha, which OnFrame
 * scales down until it deactivates the object.
 */
#include "game/actors/joystick_hint.h"

#include <algorithm>

#include "game/actors/floating_joystick.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/time.h"
#include "host/services/localization.h"
#include "host/ui/text.h"

namespace game {

void JoystickHint::Describe(host::FieldVisitor& v) {
  v.Field("joystick", joystick);
  v.Field("messageText", messageText);
  v.Field("message", message);
  v.Field("messageWithoutPens", messageWithoutPens);
  v.Field("messageTranslation", messageTranslation);
  v.Field("messageWithoutPensTranslation", messageWithoutPensTranslation);
  v.Field("fadeSeconds", fadeSeconds, host::Min{0});
}

void JoystickHint::Validate(host::ContentRules& rules) {
  if (!joystick && !object().GetComponentInParent<FloatingJoystick>())
    rules.Problem("joystick", "is not set, and no object above the hint has a FloatingJoystick");
}

void JoystickHint::OnStart() {
  if (!joystick) joystick = object().GetComponentInParent<FloatingJoystick>();
  if (!joystick)
    Problem("no joystick set and none above it");
  if (host::Text* text = messageText.get()) {
    int goal = 0;
    auto pens = host().scene().FindAll<SheepsInsideCorral>();
    // Pens asking for 5 and 7 sheep give a goal of 12.
    for (SheepsInsideCorral* pen : pens) goal += pen->goalCount;
    std::string line = pens.empty() ? messageWithoutPens : message;
    if (auto* translations = host().Get<host::Localization>())
      line = translations->TextOr(pens.empty() ? messageWithoutPensTranslation : messageTranslation, line);
    // Done after the translation is chosen, so a translated text can carry the mark too; its first
    // occurrence is replaced.
    if (auto at = line.find("{goal}"); at != std::string::npos) line.replace(at, 6, std::to_string(goal));
    text->SetText(line);
  }
  for (host::Graphic* g : object().GetComponentsInChildren<host::Graphic>()) {
    graphics_.push_back(g);
    alphas_.push_back(g->color.a);
  }
}

void JoystickHint::OnFrame() {
  if (!dismissed_) {
    FloatingJoystick* j = joystick.get();
    // The first push of the stick (by a finger or any other way of steering) ends the hint.
    if (!j || j->Direction().Length() <= 0) return;
    dismissed_ = true;
  }
  // Unscaled time lets the fade run at its usual pace when game time is slowed or stopped.
  fade_ += host::Time::unscaledDeltaTime();
  // With 0.6 seconds, 0.15 elapsed leaves 0.75, and a graphic that began at alpha 0.4 is drawn at
  // 0.3. A duration of 0 skips the division and ends the hint at once.
  float left = fadeSeconds > 0 ? std::max(0.0f, 1 - fade_ / fadeSeconds) : 0.0f;
  for (std::size_t i = 0; i < graphics_.size(); ++i)
    if (host::Graphic* g = graphics_[i].get()) g->SetAlpha(alphas_[i] * left);
  if (left <= 0) object().SetActive(false);
}

}  // namespace game
