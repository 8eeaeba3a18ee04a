// Sheep counted into a pen that settles them stay in: with one stray left outside and no dog
// near, the penned flock keeps every sheep for two minutes; the dog walking into the pen stirs
// them again and its push drives them out. Played on shipped levels, sheep placed by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "game/actors/good_boy.h"
#include "game/actors/sheep_movement.h"
#include "game/autopilot/level_view.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/core/scene.h"
#include "host/physics2d/collider2d.h"
#include "scenario/shipped_content.h"

namespace {

using host::Vec2;
using testing_support::TempDir;

void Place(host::SceneObject& o, Vec2 at) { o.transform().SetPosition({at.x, at.y, 0}); }

// Runs a level with every sheep but one packed into the pen, the last outside its gap and the
// dog far off; returns how many were packed in, the fewest counted over `seconds`, and the
// fewest over `stirSeconds` more while the dog walks through the pen.
std::tuple<int, int, int> PennedCounts(const std::string& scene, float seconds, float stirSeconds) {
  TempDir data("penned-data"), config("penned-config");
  game::GameSession session(testing_support::ShippedHeadless(data, config, 5));
  EXPECT_TRUE(session.Start(scene));
  host::Host& h = session.host();
  session.RunFrames(2);
  auto* pen = h.scene().FindFirst<game::SheepsInsideCorral>();
  auto* dog = h.scene().FindFirst<game::GoodBoy>();
  if (!pen || !dog) {
    ADD_FAILURE() << scene << " has no pen or no dog";
    return {0, -1, -1};
  }
  EXPECT_TRUE(pen->settleCounted) << "shipped pens settle their sheep";
  host::Bounds2D b = pen->object().GetComponent<host::Collider2D>()->bounds();
  std::vector<host::SceneObject*> sheep = h.scene().FindWithTag("sheep");
  const int penned = static_cast<int>(sheep.size()) - 1;
  // Rows a metre apart, kept off the pen's walls.
  const float margin = 0.7f;
  const int perRow = std::max(1, static_cast<int>(b.max.x - b.min.x - 2 * margin) + 1);
  for (int i = 0; i < penned; ++i)
    Place(*sheep[static_cast<std::size_t>(i)],
          {b.min.x + margin + static_cast<float>(i % perRow), b.max.y - margin - static_cast<float>(i / perRow)});
  // The stray grazes just outside the gap, where the penned sheep near it can see it.
  game::LevelView view;
  game::CorralView corral;
  EXPECT_TRUE(game::ReadFences(h, view) && game::ReadCorral(h, view, corral));
  Place(*sheep.back(), corral.gapMouth - corral.inward * 3.0f);
  Place(dog->object(), {b.max.x + 8, b.min.y - 10});
  // The fewest counted at any moment: a sheep that walks out and back still walked out.
  int after = penned;
  for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
    session.RunFrames(1);
    after = std::min(after, pen->current);
  }
  // The dog comes into the pen at its back wall and walks slowly to the gap, its push ahead.
  const float depth = std::fabs(corral.inward.x) * (b.max.x - b.min.x) + std::fabs(corral.inward.y) * (b.max.y - b.min.y);
  int stirred = after;
  const int frames = static_cast<int>(stirSeconds * 60);
  for (int frame = 0; frame < frames; ++frame) {
    float walked = depth * static_cast<float>(frame) / static_cast<float>(frames);
    Place(dog->object(), corral.gapMouth + corral.inward * (depth - 0.6f - walked));
    session.RunFrames(1);
    stirred = std::min(stirred, pen->current);
  }
  return {penned, after, stirred};
}

TEST(PennedSheep, SettledSheepStayWithoutTheDogAndLeaveWhenItComesIn) {
  for (const char* scene : {"Level1", "Level2", "Gates"}) {
    SCOPED_TRACE(scene);
    auto [penned, calm, stirred] = PennedCounts(scene, 120, 20);
    EXPECT_EQ(calm, penned) << "a penned sheep walked back out to the stray";
    EXPECT_LT(stirred, calm) << "the dog in the pen pushed nobody out";
  }
}

}  // namespace
