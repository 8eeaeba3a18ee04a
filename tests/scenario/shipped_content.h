#pragma once
// A game session on the shipped content, with its player files in folders of the test's own.
#include "game/session.h"
#include "support/run_binary.h"

namespace testing_support {

inline void UseShippedContent(game::SessionOptions& o, const TempDir& data, const TempDir& config) {
  o.content = FLOCKWORK_CONTENT_DIR;
  o.dataDir = data.path;
  o.configDir = config.path;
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
