// Attract mode on the shipped menu: left alone for half a minute the menu plays a level by
// itself; a tap brings the menu back at once, and the player's progress is as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/data/game_progress_data.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/input/input.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

std::string SaveText(const TempDir& data) {
  std::ifstream in(data.path / "gameProgress");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(AttractMode, AnIdleMenuPlaysALevelUntilATapAndNothingOfItIsKept) {
  TempDir data("attract-data"), config("attract-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = 3;
  host::Log::Clear();
  game::GameSession session(o);
  ASSERT_TRUE(session.Start("MainMenu"));
  host::Host& h = session.host();
  session.RunSeconds(1);
  ASSERT_EQ(h.activeSceneName(), "MainMenu");
  auto* progress = game::GameProgressData::instance.get();
  const int bones = progress->BonesCollected;
  const std::string current = progress->currentLevel;
  const std::string saved = SaveText(data);

  session.RunSeconds(28);
  EXPECT_EQ(h.activeSceneName(), "MainMenu") << "not yet half a minute";
  session.RunSeconds(3);
  ASSERT_EQ(h.activeSceneName(), "Level1");
  // It plays: the level runs on its own for a good while, the dog steered by the autopilot.
  session.RunSeconds(20);
  ASSERT_EQ(h.activeSceneName(), "Level1");
  EXPECT_TRUE(host::Log::Contains("Autopilot:"));

  host::Input::InjectPointer(host::PointerAction::Down, 300, 300);
  session.RunFrames(2);
  host::Input::InjectPointer(host::PointerAction::Up, 300, 300);
  session.RunFrames(1);
  EXPECT_EQ(h.activeSceneName(), "MainMenu");
  EXPECT_EQ(progress->BonesCollected, bones);
  EXPECT_EQ(progress->currentLevel, current);
  EXPECT_EQ(SaveText(data), saved) << "nothing saved from the demo";

  // A whole demo, to its win and back, keeps nothing either.
  session.RunSeconds(31 + 120);
  EXPECT_TRUE(host::Log::Contains("Attract mode: back to the menu"));
  session.RunSeconds(1);
  EXPECT_EQ(progress->BonesCollected, bones);
  EXPECT_EQ(SaveText(data), saved);
}

}  // namespace
