#pragma once
// What a story scene seen to its end leaves in the progress: it counts as completed with all
// its stars, the scene after it opens, and Continue goes on from there.
#include <string>

#include "game/data/level.h"

namespace host {
class Host;
}

namespace game {

// The progress record's level that plays `sceneName`, or none.
Level* LevelOfScene(const std::string& sceneName);

// Records `scene` as seen, after `seconds` of it, opens `next` (none at the end of the story)
// and makes it the place Continue goes to; saves.
void RecordStorySeen(host::Host& host, Level& scene, Level* next, float seconds);

// Makes `sceneName` the place Continue goes to, without saving.
void SetContinueScene(const std::string& sceneName);

}  // namespace game
