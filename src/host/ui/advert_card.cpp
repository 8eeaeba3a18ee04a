/*
 * Runs an advert card from its creation to its single report. OnCreate picks the line, OnStart
 * hides and wires the skip button, and OnFrame adds up unscaled time until the full length is
 * reached. The skip click, the timeout and the destruction all go through End, where ended_ lets
 * only the first of them report.
 */
#include "host/ui/advert_card.h"

#include <cmath>

#include "host/core/fields.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/services/local_adverts.h"
#include "host/services/localization.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

namespace host {

void AdvertCard::Describe(FieldVisitor& v) {
  v.Field("seconds", seconds);
  v.Field("skipAfter", skipAfter);
  v.Field("countdown", countdown);
  v.Field("skip", skip);
  v.Field("rewardedLine", rewardedLine);
  v.Field("plainLine", plainLine);
  v.Field("line", line);
}

void AdvertCard::OnStart() {
  if (Button* b = skip.get()) {
    b->object().SetActive(false);
    b->onClickCallbacks.Add([this] { End(false); });
  }
  ShowCountdown();
}

// On creation, so that the card's first frame shows its line.
void AdvertCard::OnCreate() {
  if (Text* t = line.get()) {
    auto* adverts = host().Get<LocalAdverts>();
    const std::string& name = adverts && !adverts->placement().empty() ? rewardedLine : plainLine;
    auto* translations = host().Get<Localization>();
    t->SetText(translations ? translations->TextOr(name, name) : name);
  }
}

void AdvertCard::OnFrame() {
  if (ended_) return;
  elapsed_ += Time::unscaledDeltaTime();
  if (Button* b = skip.get(); b && elapsed_ >= skipAfter && !b->object().activeSelf()) b->object().SetActive(true);
  ShowCountdown();
  if (elapsed_ >= seconds) End(true);
}

void AdvertCard::OnDestroy() {
  if (!ended_) End(false);
}

void AdvertCard::ShowCountdown() {
  // Rounded up, so 14.2 s left reads 15; the max keeps a late last frame from showing a negative
  // number.
  if (Text* t = countdown.get()) t->SetText(std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds - elapsed_)))));
}

void AdvertCard::End(bool finished) {
  if (ended_) return;
  ended_ = true;
  if (auto* adverts = host().Get<LocalAdverts>()) adverts->Report(finished ? AdvertResult::Finished : AdvertResult::Skipped);
  // When End comes from OnDestroy the object may already be on its way out, so it is not destroyed
  // twice.
  if (!object().destroyRequested()) object().scene().Destroy(object());
}

}  // namespace host
