// Level1's win from its real content: the farmer throws the reward, every bone lands in the
// field and lies still soon after, and the dog, steered through its joystick, picks them up;
// the last one ends the level and pays.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "game/actors/floating_joystick.h"
#include "game/autopilot/level_view.h"
#include "game/data/game_progress_data.h"
#include "game/level/add_bonus_bones.h"
#include "game/level/farmer.h"
#include "game/level/game_manager.h"
#include "game/level/reward.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/physics3d/body3d.h"
#include "host/ui/text.h"
#include "support/run_binary.h"

namespace {

using testing_support::TempDir;
using host::Vec2;

struct Flight {
  double thrown = 0;
  double rested = -1;
  host::Vec3 at{};
};

TEST(BoneReward, TheFarmerThrowsEveryBoneIntoTheFieldAndTheLastPickupPaysThemAll) {
  TempDir data("bones-data"), config("bones-config");
  game::SessionOptions o;
  o.content = FLOCKWORK_CONTENT_DIR;
  o.dataDir = data.path;
  o.configDir = config.path;
  o.seed = 5;
  game::GameSession session(o);
  ASSERT_TRUE(session.Start("Level1"));
  host::Host& h = session.host();
  auto* manager = game::GameManager::instance.get();
  auto* pen = h.scene().FindFirst<game::SheepsInsideCorral>();
  auto* joy = h.scene().FindFirst<game::FloatingJoystick>(true);
  auto* progress = game::GameProgressData::instance.get();
  ASSERT_TRUE(manager && pen && joy && progress && manager->farmer);
  const int paidBefore = progress->BonesCollected;

  // A reward of 3 and a bonus of 2 make 5 bones.
  manager->bonesAmount = 3;
  h.scene().CreateObject("Bonus")->AddComponent<game::AddBonusBones>();
  session.RunFrames(2);
  ASSERT_EQ(manager->bonesAmount, 5);

  // The flock walks into the pen (the herding itself is Level1Scenario's).
  auto sheep = h.scene().FindWithTag("sheep");
  for (std::size_t i = 0; i < sheep.size(); ++i)
    sheep[i]->transform().SetPosition({10.0f + 1.0f * static_cast<float>(i % 3), -1.6f + 1.6f * static_cast<float>(i / 3), 0});
  for (int i = 0; i < 120 && h.scene().FindAll<game::Bone>().empty(); ++i) session.RunFrames(1);
  ASSERT_EQ(pen->current, pen->goalCount);
  ASSERT_TRUE(manager->isActiveAndEnabled()) << "the level ended before the farmer threw";
  auto* winScreen = manager->WinScreen.get();
  ASSERT_FALSE(winScreen->activeSelf());

  // Watch each bone from its throw until it lies still; meanwhile the dog waits.
  host::Vec3 farmer = manager->farmer->transform().position();
  std::map<game::Bone*, Flight> flights;
  auto watch = [&] {
    double now = h.clock().time;
    for (game::Bone* b : h.scene().FindAll<game::Bone>()) {
      Flight& f = flights.try_emplace(b, Flight{now}).first->second;
      auto* body = b->object().GetComponent<host::Body3D>();
      ASSERT_TRUE(body);
      if (f.rested < 0 && body->velocity().Length() < 0.3f && -b->transform().position().z < 0.3f) {
        f.rested = now;
        f.at = b->transform().position();
      }
    }
  };
  for (int i = 0; i < 60 * 10; ++i) {
    session.RunFrames(1);
    watch();
  }
  ASSERT_EQ(flights.size(), 5u);
  for (auto& [bone, f] : flights) {
    SCOPED_TRACE(testing::Message() << "bone at " << f.at.x << ", " << f.at.y);
    ASSERT_GE(f.rested, 0) << "still moving";
    EXPECT_LT(f.rested - f.thrown, 2.0);
    // Ahead of the farmer, well inside the fences and clear of the corral.
    float ahead = f.at.y - farmer.y;
    EXPECT_GT(ahead, 3.0f);
    EXPECT_LT(ahead, 8.0f);
    EXPECT_LT(std::abs(f.at.x), 12.5f);
    EXPECT_LT(f.at.x, 7.0f);
  }

  // The dog fetches them; nothing is paid until the last.
  game::LevelView view;
  game::CorralView corral;
  ASSERT_TRUE(game::ReadFences(h, view) && game::ReadCorral(h, view, corral));
  game::ShepherdPlanner shepherd;
  game::BuildFenceGrid(shepherd, view);
  shepherd.SetCorral(corral);
  int frames = 0;
  for (; frames < 60 * 60 && manager->isActiveAndEnabled(); ++frames) {
    game::ReadActors(h, view);
    if (!view.bones.empty()) joy->inputVector = shepherd.Fetch(view.dog, view.bones, view.sheep);
    session.RunFrames(1);
    if (manager->bonesClaimed < 5) {
      ASSERT_FALSE(winScreen->activeSelf());
      ASSERT_EQ(progress->BonesCollected, paidBefore);
    }
  }
  ASSERT_FALSE(manager->isActiveAndEnabled()) << manager->bonesClaimed << " bones fetched in 60 s";
  EXPECT_TRUE(h.scene().FindAll<game::Bone>().empty());
  EXPECT_TRUE(winScreen->activeSelf());
  EXPECT_EQ(manager->bonesClaimed, 5);
  EXPECT_EQ(manager->BonesCounter->text, "5");
  EXPECT_EQ(progress->BonesCollected, paidBefore + 5);
  std::ifstream in(data.path / "gameProgress");
  auto saved = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(saved["BonesCollected"], paidBefore + 5);
}

}  // namespace
