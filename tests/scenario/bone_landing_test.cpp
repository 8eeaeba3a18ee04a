// Every bone the farmer throws lands where the dog can fetch it: in each level with a farmer,
// a hundred throws (seeds 1 to 100), each left to come to rest, must each lie within the dog's
// reach of ground the dog can walk to from where it starts or from the corral's gap. A bone beyond a bank or a fence
// would keep the level from ever ending.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/autopilot/level_view.h"
#include "game/level/farmer.h"
#include "game/level/game_manager.h"
#include "game/level/reward.h"
#include "game/session.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/physics_queries.h"
#include "host/physics3d/body3d.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using host::Vec2;
using testing_support::TempDir;

constexpr float kCell = 0.25f;
constexpr float kDogRadius = 0.35f;
constexpr float kReach = 0.6f;  // the dog's body and the bone's pickup circle

// The scenes of the progress record whose level has a farmer to throw bones.
std::vector<std::string> ScenesWithAFarmer() {
  std::vector<std::string> scenes;
  const std::filesystem::path content = FLOCKWORK_CONTENT_DIR;
  auto progress = nlohmann::json::parse(std::ifstream(content / "assets/progress.json"));
  for (const auto& rel : progress["AllLevels"]) {
    auto level = nlohmann::json::parse(std::ifstream(content / rel.get<std::string>()));
    std::ifstream scene(content / "scenes" / (level["currentSceneName"].get<std::string>() + ".json"));
    std::string text((std::istreambuf_iterator<char>(scene)), {});
    if (text.find("templates/farmer.json") != std::string::npos) scenes.push_back(level["currentSceneName"]);
  }
  return scenes;
}

// Cells of the field the dog can stand on and walk to from its start.
struct Reach {
  Vec2 min;
  int w = 0, h = 0;
  std::vector<char> open, reached;

  int Index(Vec2 p) const {
    int x = static_cast<int>((p.x - min.x) / kCell), y = static_cast<int>((p.y - min.y) / kCell);
    return x < 0 || y < 0 || x >= w || y >= h ? -1 : y * w + x;
  }
  Vec2 Centre(int i) const { return {min.x + (static_cast<float>(i % w) + 0.5f) * kCell, min.y + (static_cast<float>(i / w) + 0.5f) * kCell}; }

  void Build(const game::LevelView& view, const std::vector<Vec2>& starts) {
    min = view.worldMin;
    w = static_cast<int>((view.worldMax.x - min.x) / kCell) + 1;
    h = static_cast<int>((view.worldMax.y - min.y) / kCell) + 1;
    open.assign(static_cast<std::size_t>(w * h), 0);
    reached.assign(open.size(), 0);
    std::vector<host::Collider2D*> hits;
    for (int i = 0; i < w * h; ++i) {
      hits.clear();
      host::Physics2D::OverlapCircleAll(Centre(i), kDogRadius, hits);
      bool solid = false;
      for (host::Collider2D* c : hits) {
        const host::SceneObject& o = c->object();
        if (c->isTrigger() || o.CompareTag("player") || o.CompareTag("sheep") || o.CompareTag("wolf")) continue;
        // Moving things (a tractor, a raft, a swinging gate) stand somewhere else a moment later.
        if (host::Body2D* b = c->attachedBody(); b && b->bodyType() != host::Body2D::Type::Static) continue;
        solid = true;
      }
      open[static_cast<std::size_t>(i)] = !solid;
    }
    std::deque<int> todo;
    for (Vec2 from : starts)
      if (int start = Index(from); start >= 0 && !reached[static_cast<std::size_t>(start)]) {
        reached[static_cast<std::size_t>(start)] = 1;
        todo.push_back(start);
      }
    while (!todo.empty()) {
      int i = todo.front();
      todo.pop_front();
      int x = i % w, y = i / w;
      const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
      for (auto [nx, ny] : next) {
        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        auto n = static_cast<std::size_t>(ny * w + nx);
        if (open[n] && !reached[n]) {
          reached[n] = 1;
          todo.push_back(static_cast<int>(n));
        }
      }
    }
  }

  bool Fetchable(Vec2 p) const {
    for (float dx = -kReach; dx <= kReach; dx += kCell)
      for (float dy = -kReach; dy <= kReach; dy += kCell)
        if (int i = Index({p.x + dx, p.y + dy}); i >= 0 && reached[static_cast<std::size_t>(i)]) return true;
    return false;
  }
};

class BoneLanding : public ::testing::TestWithParam<std::string> {};

TEST_P(BoneLanding, AHundredThrowsAllLandWhereTheDogCanFetchThem) {
  TempDir data("landing-data"), config("landing-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = 1;
  game::GameSession session(o);
  ASSERT_TRUE(session.Start(GetParam()));
  session.RunFrames(2);
  host::Host& h = session.host();
  game::GameManager* manager = game::GameManager::instance.get();
  ASSERT_NE(manager, nullptr);
  if (!manager->farmer || !manager->farmer->isActiveAndEnabled() || !manager->farmer->BoneSpawner)
    GTEST_SKIP() << "the scene's farmer throws nothing for the level manager";
  host::Ref<game::Farmer> farmer = manager->farmer.get();
  game::LevelView view;
  ASSERT_TRUE(game::ReadFences(h, view));
  game::ReadActors(h, view);
  // The dog walks from its start, and at the win it stands at the corral's gap, which on some
  // levels (a river crossed by raft, a dog dozing in the pen) is ground its start cannot reach.
  std::vector<Vec2> starts = {view.dog};
  game::CorralView corral;
  if (game::ReadCorral(h, view, corral)) starts.push_back(corral.gapMouth - corral.inward * 2.0f);
  Reach reach;
  reach.Build(view, starts);

  std::vector<std::string> astray;
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    // Bones the dog happens to fetch can end the level and its scene: the throws stop there.
    if (!farmer || !farmer->BoneSpawner) break;
    host::Random::Seed(seed);
    farmer->ThrowBone();
    session.RunFrames(1);
    std::vector<game::Bone*> bones = h.scene().FindAll<game::Bone>();
    ASSERT_EQ(bones.size(), 1u) << "seed " << seed;
    // The dog may pick a bone up where it falls: then it was plainly within reach.
    host::Ref<host::SceneObject> bone = &bones.front()->object();
    host::Ref<host::Body3D> body = bone->GetComponentInChildren<host::Body3D>(true);
    for (int f = 0; f < 180 && bone && body && (body->velocity().Length() > 0.05f || -bone->transform().position().z > 0.3f); ++f)
      session.RunFrames(1);
    if (!bone) continue;
    Vec2 at = bone->transform().position().xy();
    if (!reach.Fetchable(at))
      astray.push_back("seed " + std::to_string(seed) + " at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
    h.scene().Destroy(*bone);
    session.RunFrames(1);
  }
  std::string all;
  for (const std::string& a : astray) all += a + "; ";
  EXPECT_TRUE(astray.empty()) << astray.size() << " bones out of reach: " << all;
}

INSTANTIATE_TEST_SUITE_P(Levels, BoneLanding, ::testing::ValuesIn(ScenesWithAFarmer()),
                         [](const auto& info) { return info.param; });

}  // namespace
