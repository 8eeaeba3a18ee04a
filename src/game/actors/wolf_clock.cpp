/*
 * Each frame reads the seconds left from the spawner and writes them into the text, through a
 * translated line when localization is present. A missing or disabled spawner counts as zero,
 * which hides the text object; this code never shows it again.
 */
#include "game/actors/wolf_clock.h"

#include <cmath>
#include <string>

#include "game/actors/wolf_spawner.h"
#include "host/core/host.h"
#include "host/core/time.h"
#include "host/services/localization.h"
#include "host/ui/text.h"

namespace game {

void WolfClock::Describe(host::FieldVisitor& v) {
  v.Field("spawner", spawner, host::Required{});
  v.Field("clockText", clockText, host::Required{});
}

void WolfClock::OnFrame() {
  host::Text* text = clockText.get();
  WolfSpawner* s = spawner.get();
  if (!text) return;
  float left = s && s->isActiveAndEnabled() ? s->SecondsLeft() : 0;
  if (left <= 0) {
    text->object().SetActive(false);
    return;
  }
  // Rounded up, so 0:00 is never shown: 0.2 seconds left reads 0:01, and 64.3 reads 1:05.
  int whole = static_cast<int>(std::ceil(left));
  char clock[16];
  std::snprintf(clock, sizeof clock, "%d:%02d", whole / 60, whole % 60);
  auto* translations = host().Get<host::Localization>();
  std::string line = translations ? translations->TextOr("ui.wolves.holdOut", "Hold out {time}") : "Hold out {time}";
  if (auto at = line.find("{time}"); at != std::string::npos) line.replace(at, 6, clock);
  text->SetText(line);
}

}  // namespace game
