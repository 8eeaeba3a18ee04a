// `flockwork check` on a park stick: a setup that could never play fetch is named with its file
// and field before the scene runs.
#include <gtest/gtest.h>

#include <functional>

#include "game/support/check_dir.h"

using nlohmann::json;

namespace game::test {
namespace {

// objects: 0 the stick (its pick-up area is child 0), 1 the farmer, 2 the dog's head, 3 a spot,
// 4 the remark, 5 the last spot.
json CleanStick() {
  // The tests reach into this scene by index, so the order matters: Body3D must stay component 0
  // of the stick, and ParkStick component 1 of the pick-up area.
  return json::parse(R"({ "objects": [
    { "id": "stick", "name": "Stick",
      "components": [ { "type": "Body3D" }, { "type": "BoxCollider3D", "size": [1, 0.1, 0.1] } ],
      "children": [
        { "id": "area", "name": "Pick-up area", "components": [
            { "type": "CircleCollider2D", "radius": 0.5, "isTrigger": true },
            { "type": "ParkStick", "FarmerAnim": "#farmer", "DogHead": "#head", "FarmersHand": "#farmer",
              "stickThatFly": "#stick", "stickTrigger2D": "#area", "farmerTrigger": "#farmer",
              "throwPoints": ["#spot"], "NotSureCanDoFar": "#remark", "FinalThrow": "#last" } ] } ] },
    { "id": "farmer", "name": "Farmer", "components": [
        { "type": "Animator" }, { "type": "CircleCollider2D", "radius": 1, "isTrigger": true } ] },
    { "id": "head", "name": "Head" },
    { "id": "spot", "name": "Spot" },
    { "id": "remark", "name": "Remark", "active": false },
    { "id": "last", "name": "Last spot" } ] })");
}

// Each case spoils one thing in an otherwise valid scene and expects exactly one line, so a fault
// that set off further complaints would fail too.
TEST(ParkStickCheck, EachFaultOfTheStickGivesItsLine) {
  CheckDir dir("flockwork-park");
  // The untouched scene must give no lines at all; otherwise a line found below could not be put
  // down to the case's own change.
  EXPECT_EQ(dir.Check("Park", CleanStick()), std::vector<std::string>{});
  // The file, then the JSON path to the ParkStick component: object 0, its child 0, component 1.
  // Each case adds the field name.
  const std::string at = "examples/Park.json: /objects/0/children/0/components/1/";
  struct Case {
    const char* fault;
    std::function<void(json&)> make;
    // Only the start of the expected line. The hand-over case stops after the field name and
    // leaves the rest of the wording open.
    std::string line;
  } cases[] = {
      {"no spot to throw at", [](json& s) { s["objects"][0]["children"][0]["components"][1]["throwPoints"] = json::array(); },
       at + "throwPoints: ParkStick on \"Pick-up area\": lists no spot to throw at"},
      {"the trigger on another object", [](json& s) { s["objects"][0]["children"][0]["components"][1]["stickTrigger2D"] = "#farmer"; },
       at + "stickTrigger2D: ParkStick on \"Pick-up area\": must be the object ParkStick is on"},
      {"a stick that cannot fly", [](json& s) { s["objects"][0]["components"].erase(0); },
       at + "stickThatFly: ParkStick on \"Pick-up area\": carries no Body3D"},
      {"no hand-over area", [](json& s) { s["objects"][0]["children"][0]["components"][1].erase("farmerTrigger"); },
       at + "farmerTrigger: "},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh copy for each case, so that faults do not add up.
    json scene = CleanStick();
    c.make(scene);
    auto lines = dir.Check("Park", scene);
    // Stops before lines[0] is read when the checker gave nothing.
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(lines[0].substr(0, c.line.size()), c.line);
  }
}

}  // namespace
}  // namespace game::test
