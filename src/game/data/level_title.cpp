/*
 * Looks up a level's names under keys built from its scene name, so renaming a scene loses its
 * translations until their keys follow.
 */
#include "game/data/level_title.h"

#include "game/data/level.h"
#include "host/core/host.h"
#include "host/services/localization.h"

namespace game {

namespace {

// Without a Localization service the record's own text is returned.
std::string Translated(host::Host& host, const std::string& name, const std::string& fallback) {
  auto* translations = host.Get<host::Localization>();
  return translations ? translations->TextOr(name, fallback) : fallback;
}

}  // namespace

std::string LevelTitle(host::Host& host, const Level& level) {
  return Translated(host, "level." + level.currentSceneName, level.LevelName);
}

std::string LevelLongTitle(host::Host& host, const Level& level) {
  return Translated(host, "level." + level.currentSceneName + ".title", level.Title);
}

}  // namespace game
