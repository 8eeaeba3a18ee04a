// `flockwork check` on a designer's autopilot plan: a step the plan cannot play is named with
// its file and field before the level runs.
#include <gtest/gtest.h>

#include <functional>

#include "game/support/check_dir.h"

using nlohmann::json;

namespace game::test {
namespace {

// Builds the valid scene that the test below breaks in one place per case. The order of objects
// and children matters: the edits and the expected paths reach them by index, so the plan must
// stay at /objects/4 with its steps as children 0 to 3. "Rock" has no components, so it can stand
// in both for a slot without a step and for a herd target without a box.
json CleanPlan() {
  return json::parse(R"({ "objects": [
    { "id": "button", "name": "Button" },
    { "id": "raft", "name": "Raft", "components": [ { "type": "BoxCollider2D", "size": [3, 2], "isTrigger": true } ] },
    { "id": "dock", "name": "Far dock" },
    { "id": "rock", "name": "Rock" },
    { "name": "Plan", "components": [
        { "type": "AutopilotPlan", "steps": ["#s0", "#s1", "#s2", "#s3"] } ],
      "children": [
        { "id": "s0", "name": "Board", "components": [ { "type": "PlanStep", "kind": "Herd", "target": "#raft" } ] },
        { "id": "s1", "name": "Press", "components": [ { "type": "PlanStep", "kind": "GoTo", "target": "#button" } ] },
        { "id": "s2", "name": "Cross", "components": [
            { "type": "PlanStep", "kind": "Wait", "until": "Near", "target": "#raft", "place": "#dock", "radius": 0.5 } ] },
        { "id": "s3", "name": "Pen", "components": [ { "type": "PlanStep", "kind": "Corral", "next": 3 } ] } ] } ] })");
}

TEST(PlanCheck, EachFaultOfAPlanGivesItsLine) {
  CheckDir dir("flockwork-plan");
  // The unedited plan has to give no lines, or the count of one per case below would not show that
  // the edit caused the line.
  EXPECT_EQ(dir.Check("Plan", CleanPlan()), std::vector<std::string>{});
  struct Case {
    const char* fault;
    std::function<void(json&)> make;
    // Compared as a prefix, so a case may stop early, as the unknown kind does before the list of
    // allowed values.
    std::string line;
  } cases[] = {
      {"a slot whose object has no step", [](json& s) { s["objects"][4]["components"][0]["steps"][1] = "#rock"; },
       "examples/Plan.json: /objects/4/components/0/steps: AutopilotPlan on \"Plan\": entry 1 'Rock' has no PlanStep"},
      {"a step going on beyond the plan", [](json& s) { s["objects"][4]["children"][3]["components"][0]["next"] = 4; },
       "examples/Plan.json: /objects/4/components/0/steps: AutopilotPlan on \"Plan\": entry 3 'Pen' goes on at "
       "step 4, but the plan has 4 steps"},
      {"a step without its target", [](json& s) { s["objects"][4]["children"][1]["components"][0].erase("target"); },
       "examples/Plan.json: /objects/4/children/1/components/0/target: PlanStep on \"Press\": is not set; a GoTo step needs it"},
      {"a wait for a place without the place",
       [](json& s) { s["objects"][4]["children"][2]["components"][0].erase("place"); },
       "examples/Plan.json: /objects/4/children/2/components/0/place: PlanStep on \"Cross\": is not set; a Wait "
       "until Near "
       "needs the place to wait for"},
      {"a herd into something that is no area",
       [](json& s) { s["objects"][4]["children"][0]["components"][0]["target"] = "#rock"; },
       "examples/Plan.json: /objects/4/children/0/components/0/target: PlanStep on \"Board\": 'Rock' has no box "
       "collider to "
       "herd the flock into"},
      {"an unknown kind", [](json& s) { s["objects"][4]["children"][1]["components"][0]["kind"] = "Fly"; },
       "examples/Plan.json: /objects/4/children/1/components/0/kind: must be one of"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A fresh copy for each case keeps one edit from carrying over into the next.
    json scene = CleanPlan();
    c.make(scene);
    auto lines = dir.Check("Plan", scene);
    // ASSERT leaves the test here on a wrong count, so lines[0] below is read only when it exists.
    ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(lines[0].substr(0, c.line.size()), c.line);
  }
}

}  // namespace
}  // namespace game::test
