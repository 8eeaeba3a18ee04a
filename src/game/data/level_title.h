#pragma once
// A level's names as the player reads them, in the player's language where a translation is
// given, else the record's own.
#include <string>

namespace host {
class Host;
}

namespace game {

class Level;

// Its name: the translation "level.<its scene>", else `LevelName`.
std::string LevelTitle(host::Host& host, const Level& level);
// Its longer title (the shop's): the translation "level.<its scene>.title", else `Title`.
std::string LevelLongTitle(host::Host& host, const Level& level);

}  // namespace game
