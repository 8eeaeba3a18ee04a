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

}  // namespace testing_support
