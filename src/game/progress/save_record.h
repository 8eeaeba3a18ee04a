#pragma once
// The save record's form in the file: the whole progress record as JSON, members in the
// order the records describe their fields. A level met more than once (a level that is
// another's NextLevel, or its own) is written in full the first time, with a "$id" member,
// and as {"$ref": id} every later time.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/game_progress_data.h"

namespace game {

nlohmann::ordered_json WriteSaveRecord(GameProgressData& record);

// A record read back from a file: new level and skin objects, owned here, never the assets.
struct SavedProgress {
  std::unique_ptr<GameProgressData> record;
  std::vector<std::unique_ptr<host::Asset>> records;  // the levels and skins it lists
  // Fields that the file held with the right type, per record; the others keep their defaults
  // and must not be copied anywhere.
  std::map<const host::Asset*, std::set<std::string>> read;
  // How many problems reading the file met; the file is then worth keeping as it was.
  std::size_t problems = 0;

  bool Has(const host::Asset* r, const std::string& field) const {
    auto it = read.find(r);
    return it != read.end() && it->second.count(field) != 0;
  }
};

// Never fails: members that are missing or of the wrong type are left out, each with a log
// line naming `file` and the member's JSON pointer.
SavedProgress ReadSaveRecord(const nlohmann::json& file, const std::string& fileName);

}  // namespace game
