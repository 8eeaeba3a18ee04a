// A played session replays exactly: the same seed and input give the same state, whether the
// input comes from a hand-written script or from a recording of it.
#include <gtest/gtest.h>

#include <fstream>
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

// An autopilot session of Level1, recorded with tools/refresh_replay_fixture.sh, through the win
// and the bones the farmer throws: its replay (which needs no autopilot) must end in the state
// stored beside it.
TEST(Replay, TheStoredLevel1RecordingReachesItsStoredHash) {
  TempDir dir("stored-replay");
  std::ifstream in(FLOCKWORK_FIXTURE_DIR "/replays/level1_autopilot.hash");
  std::string expected;
  in >> expected;
  ASSERT_EQ(expected.size(), 16u);
  auto run = RunFlockwork("--headless --scene Level1 --seconds 32 --state-hash --content '" FLOCKWORK_CONTENT_DIR
                          "' --data-dir '" + dir.str() + "/d' --config-dir '" + dir.str() +
                          "/c' --replay '" FLOCKWORK_FIXTURE_DIR "/replays/level1_autopilot.json'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(HashOf(run.output), expected)
      << "Level1 plays differently now; if that is meant, re-record with tools/refresh_replay_fixture.sh";
}

}  // namespace
