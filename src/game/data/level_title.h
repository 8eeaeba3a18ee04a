#pragma once
// A level's name as the player reads it: the translation "level.<its scene>" in the player's
// language, else the record's own LevelName.
#include <string>

namespace host {
class Host;
}

namespace game {

class Level;

std::string LevelTitle(host::Host& host, const Level& level);

}  // namespace game
