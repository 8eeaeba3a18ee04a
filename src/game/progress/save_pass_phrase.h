#pragma once
// The pass phrase handed to the save-file store with every save. It is configuration, kept in
// the content file config/storage.json as {"savePassPhrase": "..."} and overridden by the
// environment variable FLOCKWORK_SAVE_PASS_PHRASE. It is never logged.
#include <string>

namespace game {

// Empty, with a log line, when neither source gives one; saving goes on without it.
std::string SavePassPhrase();

}  // namespace game
