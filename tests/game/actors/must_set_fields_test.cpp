// Fields with no working default: content that leaves them out, null or empty is a checker
// line naming the field, not a level that can never be won.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/support/check_dir.h"

using nlohmann::json;

namespace game::test {
namespace {

// A wolves' spawner, a barn's sheep release, a bush that hides a sheep and the farmer, each
// with every must-set field set.
json SoundScene() {
  // The cases below reach into this array by position: 0 to 3 are only targets for the "#id"
  // references, then the spawner is 4, the barn 5, the bush 6 and the farmer 7. An object inserted
  // ahead of these shifts both the edits and the expected paths, so new ones belong at the end.
  return json::parse(R"({ "objects": [
    { "id": "flock", "name": "Flock" },
    { "id": "door", "name": "Barn door" },
    { "id": "hand", "name": "Hand" },
    { "id": "field", "name": "Field" },
    { "name": "Wolves", "components": [ { "type": "WolfSpawner", "TargetSheep": "#flock",
        "WolfyPrefab": "templates/pair.json", "SpawnPoints": ["#door"], "DifficultyCountModifier": 12 } ] },
    { "name": "Barn", "components": [ { "type": "Sheeping", "SpawnPoint": "#door", "Sheep": "templates/pair.json",
        "count": 4 } ] },
    { "name": "Bush", "components": [ { "type": "SpawnSheepInTheBush", "Sheep": "#flock",
        "PossibleSpawnPoints": ["#door"] } ] },
    { "name": "Farmer", "components": [ { "type": "Farmer", "Bone": "templates/pair.json", "ThrowPoint": "#field",
        "BoneSpawner": "#hand" } ] } ] })");
}

TEST(MustSetFields, EachOneLeftUnsetIsALineNamingIt) {
  CheckDir dir("flockwork-must-set");
  // The untouched scene has to give no lines at all, otherwise a line found in the loop could not
  // be pinned on the one field a case breaks.
  EXPECT_EQ(dir.Check("Level", SoundScene()), std::vector<std::string>{});
  struct Case {
    const char* fault;
    std::function<void(json&)> make;
    // Only the start of the expected line, from the path on. Where it stops after the field's
    // colon, as for TargetSheep, the case fixes which field is named and leaves the wording free.
    std::string line;
  } cases[] = {
      {"a spawner with no points", [](json& s) { s["objects"][4]["components"][0]["SpawnPoints"] = json::array(); },
       "/objects/4/components/0/SpawnPoints: WolfSpawner on \"Wolves\": is empty; the wolves have nowhere to come from"},
      {"a spawner with no sheep to hunt", [](json& s) { s["objects"][4]["components"][0]["TargetSheep"] = nullptr; },
       "/objects/4/components/0/TargetSheep: "},
      {"a spawner that sends no wolves", [](json& s) { s["objects"][4]["components"][0]["DifficultyCountModifier"] = 0; },
       "/objects/4/components/0/DifficultyCountModifier: must be at least 1"},
      {"a spawner without its wolf", [](json& s) { s["objects"][4]["components"][0].erase("WolfyPrefab"); },
       "/objects/4/components/0/WolfyPrefab: is missing; it has no default and must be set"},
      {"a barn with no door", [](json& s) { s["objects"][5]["components"][0]["SpawnPoint"] = nullptr; },
       "/objects/5/components/0/SpawnPoint: "},
      {"a barn that releases no sheep", [](json& s) { s["objects"][5]["components"][0]["count"] = 0; },
       "/objects/5/components/0/count: must be at least 1"},
      {"a bush with no sheep", [](json& s) { s["objects"][6]["components"][0].erase("Sheep"); },
       "/objects/6/components/0/Sheep: is missing"},
      {"a farmer with no bone", [](json& s) { s["objects"][7]["components"][0].erase("Bone"); },
       "/objects/7/components/0/Bone: is missing"},
      {"a farmer who throws from nowhere", [](json& s) { s["objects"][7]["components"][0]["BoneSpawner"] = nullptr; },
       "/objects/7/components/0/BoneSpawner: "},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // Built anew for each case because make edits it in place; with a shared scene the second case
    // would carry two faults and fail the count of one.
    json scene = SoundScene();
    c.make(scene);
    const std::vector<std::string> lines = dir.Check("Level", scene);
    // Stops the test here on a wrong count, since lines[0] does not exist when the checker reports
    // nothing.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    // rfind with position 0 can match only at the very start, so this is a prefix test: 0 on a
    // match, npos otherwise.
    EXPECT_EQ(lines[0].rfind("examples/Level.json: " + c.line, 0), 0u) << lines[0];
  }
}

}  // namespace
}  // namespace game::test
