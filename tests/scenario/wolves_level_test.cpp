// The Wolves level as it ships: left alone, a wolf gets to the flock and the lose screen shows;
// guarded by the autopilot, the waves are seen off and the level is won through the manager.
// It has no corral, so the level screen shows no corral counter.
#include <gtest/gtest.h>

#include <string>

#include "game/autopilot/autopilot.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

struct WolvesLevel {
  explicit WolvesLevel(int seed, bool autopilot) : data("wolves-data"), config("wolves-config") {
    game::SessionOptions o;
    testing_support::UseShippedContent(o, data, config);
    o.seed = seed;
    host::Log::Clear();
    session = std::make_unique<game::GameSession>(o);
    if (autopilot) game::InstallAutopilot(session->host());
    EXPECT_TRUE(session->Start("Wolves"));
  }
  host::Host& host() { return session->host(); }
  host::SceneObject* Screen(const char* name) { return host().scene().Find(name); }
  // Plays until the level is decided (the manager stops) or `seconds` have passed.
  void Play(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (testing_support::LevelEnded()) return;
      host().Frame(1.0f / 60.0f);
    }
  }
  TempDir data, config;
  std::unique_ptr<game::GameSession> session;
};

TEST(WolvesLevel, LeftAloneAWolfReachesTheFlockAndTheLevelIsLost) {
  WolvesLevel level(1, false);
  level.Play(30);
  EXPECT_NE(level.Screen("Lose screen"), nullptr) << "the lose screen shows";
  EXPECT_EQ(level.Screen("Win screen"), nullptr);
  EXPECT_TRUE(host::Log::Contains("Level 'Wolves' lost at"));
  EXPECT_LT(testing_support::SavedResult(level.data, "Wolves"), 0);
  EXPECT_EQ(level.Screen("Corral progress"), nullptr) << "no corral, no counter";
}

TEST(WolvesLevel, TheGuardSeesTheWavesOffAndTheLevelIsWon) {
  WolvesLevel level(3, true);
  level.Play(90);
  EXPECT_NE(level.Screen("Win screen"), nullptr);
  EXPECT_EQ(level.Screen("Lose screen"), nullptr);
  EXPECT_TRUE(host::Log::Contains("Autopilot: guarding"));
  EXPECT_FALSE(host::Log::Contains("lost at"));
  EXPECT_GT(testing_support::SavedResult(level.data, "Wolves"), 50) << "won after the last wave, not before";
}

}  // namespace
