// `flockwork check` on the wiring of mechanisms: each fault a designer can make gives one line
// naming the file and the field, and the check's exit code says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/support/check_dir.h"
#include "support/run_binary.h"

using nlohmann::json;

namespace game::test {
namespace {

// A clean chain: a region asks the chain, which checks a delay and an area signal.
json CleanScene() {
  // The tests below reach into this scene by index: object 2 is the pen, 3 the chain, 6 the wiring
  // with its three binders, 7 the cave. An object inserted before these would shift the expected
  // paths. The chain's two conditions match its two signals, and the rock has no components, so
  // that a slot can be pointed at something that is no mechanism.
  return json::parse(R"({ "objects": [
    { "id": "region", "name": "Region", "components": [
        { "type": "BoxCollider2D", "size": [2, 2], "isTrigger": true },
        { "type": "OnRegionActivatorWithName", "activatorName": "Dog" } ] },
    { "id": "pulse", "name": "Pulse", "components": [ { "type": "DelaySignalSender" } ] },
    { "id": "pen", "name": "Pen", "components": [
        { "type": "BoxCollider2D", "size": [2, 2], "isTrigger": true },
        { "type": "ObjectInAreaSignal", "objName": "Sheep" } ] },
    { "id": "chain", "name": "Chain", "components": [ { "type": "ChainChecker", "Conditions": [true, false] } ] },
    { "id": "print", "name": "Print", "components": [ { "type": "MechanismDebugPrint" } ] },
    { "id": "rock", "name": "Rock" },
    { "name": "Wiring", "children": [
      { "name": "To chain", "components": [
          { "type": "ActivatorBinder", "MyActivators": ["#region"], "Mechanisms": ["#chain"] } ] },
      { "name": "From chain", "components": [
          { "type": "ActivatorBinder", "MyActivators": ["#chain"], "Mechanisms": ["#print"] } ] },
      { "name": "Signals", "components": [
          { "type": "SignalBinder", "Mychain": "#chain", "Signals": ["#pulse", "#pen"] } ] } ] },
    { "name": "Cave", "components": [ { "type": "OnRegion3DActivator", "ActivatorName": "Bone" } ] } ] })");
}

// Check passes the scene on under the name Wiring, hence the examples/Wiring.json in the expected
// lines. The directory object lives as long as the test, so the command can be run on it
// afterwards.
struct WiringCheckTest : ::testing::Test {
  std::vector<std::string> Check(const json& scene) { return dir.Check("Wiring", scene); }
  CheckDir dir{"flockwork-wiring"};
};

TEST_F(WiringCheckTest, EachWiringFaultGivesItsLine) {
  // The untouched scene must give no lines, or the single lines expected below would prove nothing
  // about the faults.
  EXPECT_EQ(Check(CleanScene()), std::vector<std::string>{});
  // Here make plants one fault and line is the whole output expected. Pushing #rock behind #print
  // gives it index 1, so that path ends in /Mechanisms/1; cutting Conditions to one entry leaves 1
  // against the 2 signals of the binder.
  struct Case {
    const char* fault;
    std::function<void(json&)> make;
    std::string line;
  } cases[] = {
      {"a mechanism slot without a mechanism",
       [](json& s) { s["objects"][6]["children"][1]["components"][0]["Mechanisms"].push_back("#rock"); },
       "examples/Wiring.json: /objects/6/children/1/components/0/Mechanisms/1: ActivatorBinder: 'Rock' carries no "
       "mechanism"},
      {"a signal slot without a signal",
       [](json& s) { s["objects"][6]["children"][2]["components"][0]["Signals"][1] = "#print"; },
       "examples/Wiring.json: /objects/6/children/2/components/0/Signals/1: SignalBinder: 'Print' carries no signal"},
      {"fewer conditions than signals", [](json& s) { s["objects"][3]["components"][0]["Conditions"] = {true}; },
       "examples/Wiring.json: /objects/3/components/0/Conditions: ChainChecker: has 1 entries, but SignalBinder on "
       "'Signals' gives the chain 2 signals"},
      {"a chain no SignalBinder serves", [](json& s) { s["objects"][6]["children"].erase(2); },
       "examples/Wiring.json: /objects/3/components/0: ChainChecker: no SignalBinder serves this chain (it has no "
       "signals)"},
      {"a 3D region without a name", [](json& s) { s["objects"][7]["components"][0].erase("ActivatorName"); },
       "examples/Wiring.json: /objects/7/components/0/ActivatorName: OnRegion3DActivator: must name the object that "
       "fires the region"},
      {"an area signal without a name", [](json& s) { s["objects"][2]["components"][1]["objName"] = ""; },
       "examples/Wiring.json: /objects/2/components/1/objName: ObjectInAreaSignal: must name the object the signal "
       "watches"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh scene for each case, so faults do not pile up.
    json scene = CleanScene();
    c.make(scene);
    EXPECT_EQ(Check(scene), std::vector<std::string>{c.line});
  }
}

TEST_F(WiringCheckTest, EntriesOfTheWrongShapeAreProblemsInEveryPass) {
  // Valid JSON, but the name is a number, the tag an array and the second type a number, so the
  // parse succeeds and the checks themselves meet the wrong shapes.
  const std::vector<std::string> lines = Check(json::parse(
      R"({"objects":[{"name":5,"tag":[],"components":[{"type":"SheepMovement"},{"type":7}]}]})"));
  auto has = [&](const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  EXPECT_TRUE(has("examples/Wiring.json: /objects/0/name: ")) << ::testing::PrintToString(lines);
  EXPECT_TRUE(has("examples/Wiring.json: /objects/0/components/1/type: ")) << ::testing::PrintToString(lines);
  EXPECT_FALSE(has("check stopped")) << ::testing::PrintToString(lines);
}

TEST_F(WiringCheckTest, TheCommandExitsWithOneOnAWiringFault) {
  json scene = CleanScene();
  // Removes the field, where the case above leaves it empty; both are reported at the same path.
  scene["objects"][2]["components"][1].erase("objName");
  // Called for the files it leaves in dir, which the command then reads; the returned lines are
  // not needed.
  Check(scene);
  auto r = testing_support::RunFlockwork("check '" + dir.path.string() + "'");
  EXPECT_EQ(r.exitCode, 1);
  // An exit code of 1 alone could have another cause; the path ties it to this fault.
  EXPECT_NE(r.output.find("/objects/2/components/1/objName: ObjectInAreaSignal"), std::string::npos) << r.output;
}

TEST_F(WiringCheckTest, TheShippedExamplesAreClean) {
  // The std::string is needed because two C strings cannot be joined with +.
  auto r = testing_support::RunFlockwork(std::string("check '") + FLOCKWORK_CONTENT_DIR + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
}  // namespace game::test
