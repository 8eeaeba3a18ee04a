/*
 * Fills in the win screen each time it is enabled, from the level manager's earned stars and level
 * data. Both are read once, at that moment, so the win must be recorded before the screen is
 * shown. The pictures are first reset to unearned, then a routine lights the earned ones in turn.
 */
#include "game/level/win_stars.h"

#include <string>

#include "game/level/game_manager.h"
#include "game/progress/stars.h"
#include "host/audio/audio.h"
#include "host/core/host.h"
#include "host/services/localization.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace game {
namespace {

std::string Translated(host::Host& host, const std::string& name, const std::string& fallback) {
  auto* translations = host.Get<host::Localization>();
  return translations ? translations->TextOr(name, fallback) : fallback;
}

void Replace(std::string& text, const std::string& token, const std::string& value) {
  // Replaces the first occurrence only; a text without the token stays as it is.
  if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), value);
}

}  // namespace

void WinStars::Describe(host::FieldVisitor& v) {
  v.Field("Stars", Stars);
  v.Field("NextStar", NextStar);
  v.Field("earnedColor", earnedColor);
  v.Field("unearnedColor", unearnedColor);
  v.Field("interval", interval, host::Min{0});
}

void WinStars::OnEnable() {
  GameManager* gm = GameManager::instance.get();
  Level* level = gm ? gm->LevelData.get() : nullptr;
  // With no manager, or before a win, this is -1: no star lights and the line is left empty.
  int stars = gm ? gm->earnedStars : -1;
  for (auto& s : Stars)
    if (host::Image* image = s.get()) image->color = unearnedColor;
  if (host::Text* next = NextStar.get()) {
    std::string line;
    if (level && stars >= 0) {
      if (auto target = NextStarTarget(*level, stars)) {
        if (level->starsBy == Level::StarsBy::WolvesTurned) {
          line = Translated(host(), "ui.win.nextStarWolves", "Next star: turn away {count} wolves");
          Replace(line, "{count}", std::to_string(static_cast<int>(*target)));
        } else {
          line = Translated(host(), "ui.win.nextStarTime", "Next star: under {time}");
          Replace(line, "{time}", FormatTime(*target));
        }
      } else {
        line = Translated(host(), "ui.win.allStars", "All three stars!");
      }
    }
    next->SetText(line);
  }
  if (stars > 0) StartRoutine(LightStars(stars));
}

host::Routine WinStars::LightStars(int stars) {
  // Bounded by the list as well, so a short list is never overrun. With 2 stars and an interval of
  // 0.45, they light about 0.45 and 0.9 seconds after the start; an empty slot still takes its
  // turn and sound.
  for (int i = 0; i < stars && i < static_cast<int>(Stars.size()); ++i) {
    co_await host::Wait(interval);
    if (host::Image* image = Stars[static_cast<std::size_t>(i)].get()) image->color = earnedColor;
    host::EffectOptions o;
    o.volume = 0.5f;
    host::Audio::PlayEffect("bone_pickup", o);
  }
}

}  // namespace game
