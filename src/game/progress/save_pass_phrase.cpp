/*
 * Looks the phrase up afresh on every call, first in the environment, then through the content
 * library of the current host. The file can therefore be read only once a host provides that
 * library.
 */
#include "game/progress/save_pass_phrase.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/core/log.h"

namespace game {

namespace {
constexpr const char* kConfigFile = "config/storage.json";
}

std::string SavePassPhrase() {
  // A variable that is set but empty counts as unset, and the file is tried.
  if (const char* env = std::getenv("FLOCKWORK_SAVE_PASS_PHRASE"); env && *env) return env;
  host::Host* h = host::Host::Current();
  auto* content = h ? h->Get<host::ContentLibrary>() : nullptr;
  if (!content) {
    host::Log::Error(std::string("save pass phrase: no content library to read ") + kConfigFile + " from");
    return {};
  }
  nlohmann::json config;
  host::Problems problems;
  if (!content->ReadJson(kConfigFile, config, problems)) {
    problems.LogAll();
    return {};
  }
  // A file whose top level is an array or a number ends like one without the key.
  auto it = config.is_object() ? config.find("savePassPhrase") : config.end();
  if (it == config.end() || !it->is_string()) {
    host::Log::Error(std::string(kConfigFile) + ": /savePassPhrase: must be a string");
    return {};
  }
  return it->get<std::string>();
}

}  // namespace game
