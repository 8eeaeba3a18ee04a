/*
 * Loads every JSON file under the library's assets folder and reports each Level whose NextLevel
 * resolves to its own record; the cast skips assets of other types.
 */
#include "game/data/level_check.h"

#include "game/data/level.h"
#include "host/content/checker.h"

namespace game {

void CheckLevels(host::ContentLibrary& library, host::Problems& problems) {
  for (const std::string& rel : host::JsonFilesUnder(library.root(), "assets")) {
    std::string error;
    auto* level = dynamic_cast<Level*>(library.GetAsset(rel, error));
    if (level && level->NextLevel.get() == level)
      problems.Add(rel, "/NextLevel", "names this level itself; leave it null for a level with no successor");
  }
}

}  // namespace game
