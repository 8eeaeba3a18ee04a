#pragma once
// A game session on the shipped content, with its player files in folders of the test's own.
#include <memory>
#include <string>

#include "game/autopilot/autopilot.h"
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
inline std::unique_ptr<game::GameSession> AutopilotSession(const std::string& scene, unsigned seed, const TempDir& data,
                                                           const TempDir& config) {
  game::SessionOptions o;
  UseShippedContent(o, data, config);
  o.seed = seed;
  host::Log::Clear();
  auto session = std::make_unique<game::GameSession>(o);
  game::InstallAutopilot(session->host());
  if (!session->Start(scene)) return nullptr;
  return session;
}

}  // namespace testing_support
