// The game plays the same whatever number of threads share the physics step: a crowded Level1
// and the stored recording end in the same state with 1, 2 and 4 step workers.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "host/content/content_library.h"
#include "host/content/instantiate.h"
#include "host/core/scene.h"
#include "host/setup/state_hash.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::RunFlockwork;
using testing_support::TempDir;

// Level1 with 700 more sheep packed round its own flock and the dog driven through them by the
// autopilot: enough sheep for the step to be shared, with fences, pushes and neighbours that
// come and go.
std::string CrowdedLevel1Hash(int threads) {
  TempDir data("threads-data"), config("threads-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = 5;
  o.threads = threads;
  game::GameSession session(o);
  EXPECT_TRUE(session.Start("Level1"));
  host::Host& h = session.host();
  EXPECT_EQ(h.workers().threads(), threads);
  std::string error;
  host::TemplateRef sheep;
  sheep.path = "templates/sheep.json";
  sheep.tree = h.Get<host::ContentLibrary>()->GetTemplate(sheep.path, error);
  EXPECT_TRUE(sheep.tree) << error;
  for (int i = 0; i < 700; ++i)
    host::Instantiate(sheep, {-6.0f + 0.9f * static_cast<float>(i % 28), -8.0f + 0.9f * static_cast<float>(i / 28), 0},
                      host::Quat::Euler(0, 0, static_cast<float>(i * 37 % 360)));
  game::InstallAutopilot(h);
  for (int frame = 0; frame < 180; ++frame) h.Frame(1.0f / 60.0f);
  return host::StateHashHex(h);
}

TEST(StepThreads, ACrowdedLevelEndsTheSameWithOneTwoAndFourWorkers) {
  const std::string one = CrowdedLevel1Hash(1);
  EXPECT_EQ(CrowdedLevel1Hash(2), one);
  EXPECT_EQ(CrowdedLevel1Hash(4), one);
}

TEST(StepThreads, TheStoredRecordingReachesItsHashWithAnyNumberOfWorkers) {
  // Level1's stored winning run (tools/refresh_replay_fixture.sh): its hash, then its length.
  std::ifstream in(FLOCKWORK_FIXTURE_DIR "/replays/Level1.hash");
  std::string expected, seconds;
  in >> expected >> seconds;
  ASSERT_EQ(expected.size(), 16u);
  static const std::regex re("state-hash: ([0-9a-f]{16})");
  for (int threads : {1, 2, 4}) {
    SCOPED_TRACE(threads);
    TempDir dir("threads-replay");
    auto run = RunFlockwork("--headless --scene Level1 --seconds " + seconds + " --state-hash --threads " +
                            std::to_string(threads) + " --content '" FLOCKWORK_CONTENT_DIR "' --data-dir '" + dir.str() +
                            "/d' --config-dir '" + dir.str() + "/c' --replay '" FLOCKWORK_FIXTURE_DIR "/replays/Level1.json'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m, re)) << run.output;
    EXPECT_EQ(m[1].str(), expected);
  }
}

TEST(StepThreads, TheCommandLineRefusesACountOutsideOneToFour) {
  for (const char* bad : {"0", "5", "two", "-1"}) {
    SCOPED_TRACE(bad);
    auto run = RunFlockwork(std::string("--headless --seconds 0 --threads ") + bad);
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("--threads needs a whole number from 1 to 4"), std::string::npos) << run.output;
  }
}

}  // namespace
