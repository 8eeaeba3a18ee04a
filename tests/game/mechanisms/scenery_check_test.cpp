// `flockwork check` on moving scenery: a crossing with no stop, and the scene objects a gate,
// a tractor or a surface holder cannot work without, each give one line naming the field.
#include <gtest/gtest.h>

#include <functional>

#include "game/support/check_dir.h"
#include "support/run_binary.h"

using nlohmann::json;

namespace game::test {
namespace {

// Both tests reach into this scene by position, so the order of the array is part of the contract:
// the raft is object 2, the gate 4 and the tractor 6, with the path follower as its component 0
// and the stop logic as its component 1. An object inserted ahead of them shifts the edits and the
// expected paths alike; add new ones at the end.
json CleanScenery() {
  return json::parse(R"({ "objects": [
    { "id": "a", "name": "Dock A" },
    { "id": "b", "name": "Dock B" },
    { "name": "Raft", "components": [ { "type": "Crossing", "allDestinationPoints": ["#a", "#b"] } ] },
    { "id": "open", "name": "Gate open" },
    { "name": "Gate", "components": [ { "type": "ButtonGatesController", "endTransform": "#open" } ] },
    { "id": "track", "name": "Track", "components": [ { "type": "Path", "points": [[0, 0, 0], [9, 0, 0]] } ] },
    { "id": "tractor", "name": "Tractor", "components": [
        { "type": "PathFollower", "path": "#track", "speed": 1 },
        { "type": "StopTractorLogics", "LayerChecker": "#front", "tractor": "#tractor", "obstacle": ["Actors"] } ],
      "children": [ { "id": "front", "name": "Front" } ] } ] })");
}

// GoogleTest builds a new fixture for each test, so each one checks through its own CheckDir.
struct SceneryCheckTest : ::testing::Test {
  std::vector<std::string> Check(const json& scene) { return dir.Check("Scenery", scene); }
  CheckDir dir{"flockwork-scenery"};
};

TEST_F(SceneryCheckTest, EachMissingPieceGivesItsLine) {
  // The unedited scene must give no lines, or a line seen below could not be put down to its edit;
  // hence an ASSERT that ends the test.
  ASSERT_EQ(Check(CleanScenery()), std::vector<std::string>{});
  struct Case {
    const char* fault;
    std::function<void(json&)> make;
    std::string line;
  } cases[] = {
      {"a crossing with an empty list of stops",
       [](json& s) { s["objects"][2]["components"][0]["allDestinationPoints"] = json::array(); },
       "examples/Scenery.json: /objects/2/components/0/allDestinationPoints: Crossing: a crossing needs at least one "
       "stop"},
      {"a crossing with no list of stops", [](json& s) { s["objects"][2]["components"][0].erase("allDestinationPoints"); },
       "examples/Scenery.json: /objects/2/components/0/allDestinationPoints: Crossing: a crossing needs at least one "
       "stop"},
      {"a sliding gate without its end pose", [](json& s) { s["objects"][4]["components"][0].erase("endTransform"); },
       "examples/Scenery.json: /objects/4/components/0/endTransform: ButtonGatesController: must name a scene "
       "object"},
      {"a tractor without its checker", [](json& s) { s["objects"][6]["components"][1].erase("LayerChecker"); },
       "examples/Scenery.json: /objects/6/components/1/LayerChecker: StopTractorLogics: must name a scene object"},
      {"a path follower without its path", [](json& s) { s["objects"][6]["components"][0].erase("path"); },
       "examples/Scenery.json: /objects/6/components/0/path: PathFollower: must name an object that carries a Path"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A new parse for each case keeps one case's edit out of the next.
    json scene = CleanScenery();
    c.make(scene);
    // Comparing the whole vector also fails on a second line, such as a follow-on complaint about
    // the same edit.
    EXPECT_EQ(Check(scene), std::vector<std::string>{c.line});
  }
}

TEST_F(SceneryCheckTest, TheCommandExitsWithOneOnACrossingWithoutStops) {
  json scene = CleanScenery();
  scene["objects"][2]["components"][0]["allDestinationPoints"] = json::array();
  // The result is dropped on purpose: the call is here for the scene file it leaves under
  // dir.path, which the command then reads.
  Check(scene);
  auto r = testing_support::RunFlockwork("check '" + dir.path.string() + "'");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.output.find("Scenery.json: /objects/2/components/0/allDestinationPoints: Crossing"), std::string::npos)
      << r.output;
}

}  // namespace
}  // namespace game::test
