// A new player gets through chapter 1: the novice (late, rough, only the screen to go by)
// wins each level within its time on a few fixed seeds, and no sheep is pinned against the
// dog outside the pen for long. tools/levels.sh gives the same figures over 30 seeds.
#include <gtest/gtest.h>

#include <string>

#include "game/autopilot/level_run.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

struct ChapterLevel {
  const char* scene;
  float limit;  // game seconds a new player should need at most
};

class NoviceLevels : public ::testing::TestWithParam<ChapterLevel> {};

TEST_P(NoviceLevels, WinsWithinItsTimeWithNoSheepPinned) {
  const ChapterLevel& level = GetParam();
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TempDir data("novice-data"), config("novice-config");
    auto session = testing_support::AutopilotSession(level.scene, seed, data, config, game::AutopilotHands::Novice);
    ASSERT_TRUE(session);
    game::LevelRunResult r = game::RunLevel(session->host(), level.limit);
    EXPECT_EQ(game::OutcomeName(r.outcome), std::string("won")) << "after " << r.seconds << " s";
    EXPECT_LT(r.hold.seconds, 8.0f) << "a sheep pinned at (" << r.hold.where.x << ", " << r.hold.where.y << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Chapter1, NoviceLevels,
                         ::testing::Values(ChapterLevel{"Level1", 180}, ChapterLevel{"Level2", 180},
                                           ChapterLevel{"Park", 300}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
