// A played session replays exactly: the same seed and input give the same state, whether the
// input comes from a hand-written script or from a recording of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <regex>

#include "support/run_binary.h"

using testing_support::RunFlockwork;
using testing_support::TempDir;

namespace {

std::string HashOf(const std::string& output) {
  std::smatch m;
  static const std::regex re("state-hash: ([0-9a-f]{16})");
  return std::regex_search(output, m, re) ? m[1].str() : std::string();
}

TEST(Replay, ARecordedSessionReplaysToTheSameState) {
  TempDir dir("replay");
  // A finger steers the dog right, then up, then lets go.
  std::ofstream(dir.path / "walk.json") << R"({ "events": [
      { "frame": 20, "type": "down", "x": 300, "y": 200 },
      { "frame": 24, "type": "move", "x": 330, "y": 200 },
      { "frame": 28, "type": "move", "x": 380, "y": 210 },
      { "frame": 90, "type": "move", "x": 380, "y": 290 },
      { "frame": 150, "type": "up", "x": 380, "y": 290 },
      { "frame": 160, "type": "key", "key": "Space", "down": true } ] })";
  std::string common = "--headless --scene Level1 --seconds 10 --state-hash --content '" FLOCKWORK_CONTENT_DIR
                       "' --data-dir '" + dir.str() + "/d' --config-dir '" + dir.str() + "/c'";
  auto recorded = RunFlockwork(common + " --seed 11 --input '" + dir.str() + "/walk.json' --record '" + dir.str() +
                               "/rec.json'");
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  std::string hash = HashOf(recorded.output);
  ASSERT_FALSE(hash.empty()) << recorded.output;
  for (int i = 0; i < 2; ++i) {
    auto replayed = RunFlockwork(common + " --replay '" + dir.str() + "/rec.json'");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(HashOf(replayed.output), hash);
  }
  // Another seed is another game.
  auto other = RunFlockwork(common + " --seed 12 --input '" + dir.str() + "/walk.json'");
  EXPECT_NE(HashOf(other.output), hash);
}

}  // namespace

namespace {

// Each level's stored winning run (recorded by the autopilot with tools/refresh_replay_fixture.sh,
// through the win and the bones the farmer throws): its replay, which needs no autopilot, must
// end in the state stored beside it.
std::vector<std::string> StoredReplays() {
  std::vector<std::string> scenes;
  for (const auto& e : std::filesystem::directory_iterator(FLOCKWORK_FIXTURE_DIR "/replays"))
    if (e.path().extension() == ".hash") scenes.push_back(e.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  return scenes;
}

class StoredReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(StoredReplay, ReachesItsStoredHash) {
  const std::string scene = GetParam();
  TempDir dir("stored-replay");
  std::ifstream in(FLOCKWORK_FIXTURE_DIR "/replays/" + scene + ".hash");
  std::string expected, seconds;
  in >> expected >> seconds;
  ASSERT_EQ(expected.size(), 16u);
  ASSERT_FALSE(seconds.empty());
  auto run = RunFlockwork("--headless --scene " + scene + " --seconds " + seconds + " --state-hash --content '" +
                          FLOCKWORK_CONTENT_DIR "' --data-dir '" + dir.str() + "/d' --config-dir '" + dir.str() +
                          "/c' --replay '" FLOCKWORK_FIXTURE_DIR "/replays/" + scene + ".json'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Level '" + scene + "' won in"), std::string::npos) << "the stored run no longer wins";
  EXPECT_EQ(HashOf(run.output), expected)
      << scene << " plays differently now; if that is meant, re-record with tools/refresh_replay_fixture.sh";
}

INSTANTIATE_TEST_SUITE_P(Levels, StoredReplay, ::testing::ValuesIn(StoredReplays()),
                         [](const auto& info) { return info.param; });

}  // namespace
