#pragma once
// A game session on the shipped content, with its player files in folders of the test's own.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/autopilot/autopilot.h"
#include "game/level/game_manager.h"
#include "game/session.h"
#include "host/core/log.h"
#include "support/run_binary.h"

namespace testing_support {

inline void UseShippedContent(game::SessionOptions& o, const TempDir& data, const TempDir& config) {
  o.content = FLOCKWORK_CONTENT_DIR;
  o.dataDir = data.path;
  o.configDir = config.path;
}

// A shipped level played by the autopilot from its first frame, with a fresh log.
inline std::unique_ptr<game::GameSession> AutopilotSession(
    const std::string& scene, unsigned seed, const TempDir& data, const TempDir& config,
    game::AutopilotHands hands = game::AutopilotHands::Finger) {
  game::SessionOptions o;
  UseShippedContent(o, data, config);
  o.seed = seed;
  host::Log::Clear();
  auto session = std::make_unique<game::GameSession>(o);
  game::InstallAutopilot(session->host(), hands);
  if (!session->Start(scene)) return nullptr;
  return session;
}

// The level manager stops itself once the level is decided, won or lost.
inline bool LevelEnded() {
  game::GameManager* m = game::GameManager::instance.get();
  return m && !m->isActiveAndEnabled();
}

// The best time the save file in `data` holds for the level of `scene`.
inline double SavedResult(const TempDir& data, const std::string& scene) {
  std::ifstream in(data.path / "gameProgress");
  auto saved = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  double result = 0;
  bool found = false;
  // Levels are written where first met, the others as references: look everywhere.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
    if (j.is_object()) {
      if (j.value("currentSceneName", "") == scene && j.contains("result")) {
        result = j["result"].get<double>();
        found = true;
      }
      for (auto& [k, v] : j.items()) walk(v);
    } else if (j.is_array()) {
      for (auto& v : j) walk(v);
    }
  };
  walk(saved);
  EXPECT_TRUE(found) << "no " << scene << " record saved";
  return result;
}

// Headless on a phone-shaped 1280x720 screen, seeded, in `language` (empty: English).
inline game::SessionOptions ShippedHeadless(const TempDir& data, const TempDir& config, std::uint64_t seed,
                                            const std::string& language = {}) {
  game::SessionOptions o;
  UseShippedContent(o, data, config);
  o.seed = seed;
  o.display = host::DisplayOptions::Headless(1280, 720);
  o.language = language;
  return o;
}

}  // namespace testing_support
