// Each level's win from its real content: the farmer throws the reward, every bone lands in the
// open field ahead of him and lies still soon after, and the dog, steered through its joystick,
// picks them up; the last one ends the level and pays what the win's stars are worth.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/actors/floating_joystick.h"
#include "game/autopilot/level_view.h"
#include "game/data/game_progress_data.h"
#include "game/level/add_bonus_bones.h"
#include "game/level/farmer.h"
#include "game/level/game_manager.h"
#include "game/level/reward.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/progress/stars.h"
#include "game/session.h"
#include "host/core/scene.h"
#include "host/physics2d/collider2d.h"
#include "host/physics3d/body3d.h"
#include "host/ui/text.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;
using host::Vec2;

struct Flight {
  double thrown = 0;
  double rested = -1;
  host::Vec3 at{};
};

struct Case {
  const char* scene;
  bool bonus;  // one AddBonusBones with its default 2
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.scene; }

class BoneReward : public ::testing::TestWithParam<Case> {};

TEST_P(BoneReward, TheFarmerThrowsEveryBoneIntoTheFieldAndTheLastPickupPaysThemAll) {
  const Case c = GetParam();
  TempDir data("bones-data"), config("bones-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = 5;
  game::GameSession session(o);
  ASSERT_TRUE(session.Start(c.scene));
  host::Host& h = session.host();
  auto* manager = game::GameManager::instance.get();
  auto* pen = h.scene().FindFirst<game::SheepsInsideCorral>();
  auto* joy = h.scene().FindFirst<game::FloatingJoystick>(true);
  auto* progress = game::GameProgressData::instance.get();
  ASSERT_TRUE(manager && pen && joy && progress && manager->farmer);
  const int paidBefore = progress->BonesCollected;

  if (c.bonus) h.scene().CreateObject("Bonus")->AddComponent<game::AddBonusBones>();
  session.RunFrames(2);
  game::Level& level = *manager->LevelData;
  ASSERT_EQ(manager->bonesAmount, level.rewardAmount + (c.bonus ? 2 : 0));

  // The flock walks into the pen (the herding itself is other tests'): rows a metre apart.
  host::Bounds2D area = pen->object().GetComponent<host::Collider2D>()->bounds();
  auto sheep = h.scene().FindWithTag("sheep");
  int columns = std::max(1, static_cast<int>((area.max.x - area.min.x - 1.2f) / 1.0f) + 1);
  for (std::size_t i = 0; i < sheep.size(); ++i) {
    float x = area.min.x + 0.6f + 1.0f * static_cast<float>(static_cast<int>(i) % columns);
    float y = area.min.y + 0.6f + 1.0f * static_cast<float>(static_cast<int>(i) / columns);
    sheep[i]->transform().SetPosition({x, y, 0});
  }
  for (int i = 0; i < 120 && h.scene().FindAll<game::Bone>().empty(); ++i) session.RunFrames(1);
  ASSERT_EQ(pen->current, pen->goalCount);
  ASSERT_TRUE(manager->isActiveAndEnabled()) << "the level ended before the farmer threw";
  // A first win pays its stars' worth and the bonus; the farmer throws at most five bones for it.
  ASSERT_TRUE(manager->Won());
  const int paid = game::BonesToPay(level, manager->earnedStars, false) + (c.bonus ? 2 : 0);
  const int thrown = std::min(paid, 5);
  auto* winScreen = manager->WinScreen.get();
  ASSERT_FALSE(winScreen->activeSelf());

  // Watch each bone from its throw until it lies still; meanwhile the dog waits.
  std::map<game::Bone*, Flight> flights;
  for (int i = 0; i < 60 * (3 + 2 * thrown); ++i) {
    session.RunFrames(1);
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
  }
  ASSERT_EQ(flights.size(), static_cast<std::size_t>(thrown));
  game::LevelView view;
  game::CorralView corral;
  ASSERT_TRUE(game::ReadFences(h, view) && game::ReadCorral(h, view, corral));
  host::Transform& farmer = manager->farmer->transform();
  for (auto& [bone, f] : flights) {
    SCOPED_TRACE(testing::Message() << "bone at " << f.at.x << ", " << f.at.y);
    ASSERT_GE(f.rested, 0) << "still moving";
    EXPECT_LT(f.rested - f.thrown, 2.0);
    // Ahead of the farmer, well inside the fences and clear of the corral.
    float ahead = Dot((f.at - farmer.position()).xy(), farmer.right().xy());
    EXPECT_GT(ahead, 2.0f);
    EXPECT_LT(ahead, 8.0f);
    EXPECT_GT(f.at.x, view.worldMin.x + 1);
    EXPECT_LT(f.at.x, view.worldMax.x - 1);
    EXPECT_GT(f.at.y, view.worldMin.y + 1);
    EXPECT_LT(f.at.y, view.worldMax.y - 1);
    EXPECT_FALSE(f.at.x > corral.min.x - 1 && f.at.x < corral.max.x + 1 && f.at.y > corral.min.y - 1 &&
                 f.at.y < corral.max.y + 1);
  }

  // The dog fetches them; nothing is paid until the last.
  game::ShepherdPlanner shepherd;
  game::BuildFenceGrid(shepherd, view);
  shepherd.SetCorral(corral);
  for (int frames = 0; frames < 60 * 90 && manager->isActiveAndEnabled(); ++frames) {
    game::ReadActors(h, view);
    if (!view.bones.empty()) joy->inputVector = shepherd.Fetch(view.dog, view.bones, view.sheep);
    session.RunFrames(1);
    if (manager->bonesAmount > 0) {
      ASSERT_FALSE(winScreen->activeSelf());
      ASSERT_EQ(progress->BonesCollected, paidBefore);
    }
  }
  ASSERT_FALSE(manager->isActiveAndEnabled()) << manager->bonesClaimed << " bones fetched in 90 s";
  EXPECT_TRUE(h.scene().FindAll<game::Bone>().empty());
  EXPECT_TRUE(winScreen->activeSelf());
  EXPECT_EQ(manager->bonesClaimed, paid);
  EXPECT_EQ(manager->BonesCounter->text, std::to_string(paid));
  EXPECT_EQ(progress->BonesCollected, paidBefore + paid);
  std::ifstream in(data.path / "gameProgress");
  auto saved = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(saved["BonesCollected"], paidBefore + paid);
}

INSTANTIATE_TEST_SUITE_P(Levels, BoneReward,
                         ::testing::Values(Case{"Level1", true}, Case{"Level2", false}, Case{"Level3", false},
                                           Case{"Bonus1", false}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
