// `flockwork check` on content that loads cleanly and still breaks a level: a level that is
// its own successor, an animator whose clips never make the call a component waits for.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "game/support/check_dir.h"

using nlohmann::json;

namespace game::test {
namespace {

// gtest builds a new fixture for each test, so the files one test writes go into its own CheckDir
// member.
struct ContentSlips : ::testing::Test {
  void Write(const std::string& rel, const std::string& text) const {
    // An ofstream does not create missing folders, so the parents of `rel` are made first; folders
    // that already exist are no error.
    std::filesystem::create_directories((dir.path / rel).parent_path());
    std::ofstream(dir.path / rel, std::ios::trunc) << text;
  }
  // The checker's lines that contain `part`.
  std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& part) const {
    std::vector<std::string> out;
    // Order and duplicates are kept, so comparing the result with a full list also checks how many
    // lines there are and in what order.
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const std::string& l) { return l.find(part) != std::string::npos; });
    return out;
  }
  CheckDir dir{"flockwork-slips"};
};

// Three levels cover the cases: one names itself, one ends with null, one leads to another level.
// Only the first may be reported.
TEST_F(ContentSlips, ALevelThatIsItsOwnNextLevelIsNamed) {
  Write("assets/levels/loop.json", R"({"type": "Level", "NextLevel": "assets/levels/loop.json"})");
  Write("assets/levels/last.json", R"({"type": "Level", "NextLevel": null})");
  Write("assets/levels/first.json", R"({"type": "Level", "NextLevel": "assets/levels/last.json"})");
  // The scene is empty and refers to no level, so the report has to come from the level records
  // themselves.
  const auto lines = dir.Check("Empty", json{{"objects", json::array()}});
  EXPECT_EQ(LinesWith(lines, "NextLevel"),
            std::vector<std::string>{
                "assets/levels/loop.json: /NextLevel: names this level itself; leave it null for a level with no "
                "successor"});
}

TEST_F(ContentSlips, AnAnimatorWhoseClipsNeverCallWhatAComponentNeedsIsNamed) {
  Write("anim/throw.clip.json", R"({"length": 0.45, "events": [{"time": 0.2, "component": "Farmer", "method": "ThrowBone"}]})");
  Write("anim/silent.clip.json", R"({"length": 0.45, "events": []})");
  // The two controllers differ only in their clip. In both, the trigger leads from any state to
  // Throw, so the silent one fails for its missing event alone.
  for (const char* name : {"throw", "silent"})
    Write(std::string("anim/") + name + ".controller.json",
          std::string(R"({"parameters": [{"name": "throw", "type": "trigger"}], "defaultState": "Idle",
              "states": [{"name": "Idle"}, {"name": "Throw", "clip": "anim/)") + name + R"(.clip.json"}],
              "transitions": [{"from": "any", "to": "Throw", "conditions": [{"parameter": "throw", "mode": "trigger"}]}]})");
  // A state that calls it but that no transition reaches does not count.
  Write("anim/stranded.controller.json", R"({"parameters": [], "defaultState": "Idle",
      "states": [{"name": "Idle"}, {"name": "Throw", "clip": "anim/throw.clip.json"}], "transitions": []})");
  // The Animator comes first in the list, which is why the expected lines point at components/0.
  auto farmer = [](const char* controller) {
    return json{{"name", "Farmer"},
                {"components", {{{"type", "Animator"}, {"controller", controller}}, {{"type", "Farmer"}}}}};
  };
  const auto lines = dir.Check("Farm", json{{"objects",
                                             {farmer("anim/throw.controller.json"), farmer("anim/silent.controller.json"),
                                              farmer("anim/stranded.controller.json")}}});
  // Object 0, whose clip makes the call, must not appear. The extra parentheses keep the macro
  // from splitting its argument at the comma between the two strings.
  EXPECT_EQ(LinesWith(lines, "reaches no clip"),
            (std::vector<std::string>{
                "examples/Farm.json: /objects/1/components/0/controller: \"anim/silent.controller.json\" reaches no "
                "clip whose events call Farmer.ThrowBone, which Farmer needs",
                "examples/Farm.json: /objects/2/components/0/controller: \"anim/stranded.controller.json\" reaches no "
                "clip whose events call Farmer.ThrowBone, which Farmer needs"}));
}

}  // namespace
}  // namespace game::test
