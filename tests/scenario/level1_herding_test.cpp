// Level1 from its real content file, steered through the dog's joystick by a shepherd that
// looks at the field as a player would. Nothing writes a sheep's position or velocity, and the
// dog moves only by its own controller reading the stick.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/actors/floating_joystick.h"
#include "game/autopilot/level_view.h"
#include "game/data/level.h"
#include "game/level/game_manager.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/session.h"
#include "host/core/scene.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

game::SessionOptions Options(std::uint64_t seed, const TempDir& data, const TempDir& config) {
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = seed;
  return o;
}

TEST(Level1Scenario, TheFlockIsDrivenIntoTheCorralAndTheLevelIsWon) {
  TempDir data("level1-data"), config("level1-config");
  game::GameSession session(Options(3, data, config));
  ASSERT_TRUE(session.Start("Level1"));
  host::Host& h = session.host();

  game::LevelView view;
  game::CorralView corral;
  ASSERT_TRUE(game::ReadFences(h, view));
  ASSERT_TRUE(game::ReadCorral(h, view, corral));
  // The gap is on the corral's edge and leads into it.
  host::Vec2 through = corral.gapMouth + corral.inward;
  EXPECT_TRUE(through.x > corral.min.x && through.x < corral.max.x);
  EXPECT_TRUE(through.y > corral.min.y && through.y < corral.max.y);
  EXPECT_GT(corral.gapHalfWidth, 0.8f);
  game::ShepherdPlanner shepherd;
  game::BuildFenceGrid(shepherd, view);
  shepherd.SetCorral(corral);
  auto* joy = h.scene().FindFirst<game::FloatingJoystick>(true);
  auto* manager = game::GameManager::instance.get();
  auto* pen = h.scene().FindFirst<game::SheepsInsideCorral>();
  ASSERT_TRUE(joy && manager && pen);
  game::Level* level = manager->LevelData.get();
  ASSERT_TRUE(level && level->NextLevel);
  ASSERT_LT(level->result, 0);
  ASSERT_FALSE(level->NextLevel->Available);

  const bool trace = std::getenv("FLOCKWORK_TRACE") != nullptr;
  int frames = 0;
  // Until the win; the bones the farmer throws then are another test's.
  for (; frames < 60 * 240 && level->result < 0; ++frames) {
    game::ReadActors(h, view);
    joy->inputVector = shepherd.Steer(view.dog, view.sheep);
    h.Frame(1.0f / 60.0f);
    if (trace && frames % 60 == 0) {
      std::printf("t=%3d mode=%d dog=(%5.1f,%5.1f) target=(%5.1f,%5.1f) inside=%d\n", frames / 60,
                  static_cast<int>(shepherd.mode()), view.dog.x, view.dog.y, shepherd.target().x, shepherd.target().y,
                  pen->current);
      if (std::getenv("FLOCKWORK_TRACE_SHEEP"))
        for (auto s : view.sheep) std::printf("   sheep (%5.1f,%5.1f)\n", s.x, s.y);
    }
  }
  ASSERT_GT(level->result, 0) << "not won after 240 s; " << pen->current << " sheep in";
  double seconds = frames / 60.0;

  // The whole flock stands in the corral, the dog outside it.
  game::ReadActors(h, view);
  EXPECT_EQ(pen->current, static_cast<int>(view.sheep.size()));
  EXPECT_EQ(pen->current, pen->goalCount);
  EXPECT_FALSE(pen->PlayerInside);

  // The record of the level and the save both say so.
  EXPECT_NEAR(level->result, seconds, 0.1);
  EXPECT_TRUE(level->NextLevel->Available);
  std::ifstream in(data.path / "gameProgress");
  auto saved = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(saved["currentLevel"], level->NextLevel->currentSceneName) << "Continue goes on to what follows the win";
  const auto& first = saved["AllLevels"][0];
  EXPECT_EQ(first["currentSceneName"], "Level1");
  EXPECT_NEAR(first["result"].get<double>(), seconds, 0.1);
  // Level1's next level is written in full inside Level1.
  EXPECT_EQ(first["NextLevel"]["currentSceneName"], "Millpond");
  EXPECT_EQ(first["NextLevel"]["Available"], true);
}

}  // namespace
