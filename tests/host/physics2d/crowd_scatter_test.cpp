// A crowd whose neighbour triggers all meet, drifting apart until none does: every pair
// ends, and the index lets the pair records go too rather than testing them for ever.
#include <cmath>

#include "physics2d_fixture.h"

namespace host::test {
namespace {

class CrowdScatter : public Physics2DTest {};

TEST_F(CrowdScatter, PairsEndAndTheirRecordsGoAsTheCrowdDriftsApart) {
  constexpr int kSide = 4;
  std::vector<Body2D*> bodies;
  for (int i = 0; i < kSide * kSide; ++i) {
    Vec2 at{static_cast<float>(i % kSide) * 0.6f, static_cast<float>(i / kSide) * 0.6f};
    SceneObject* o = Make("Sheep" + std::to_string(i), at);
    bodies.push_back(Body(o));
    Circle(o, 0.2f);
    Circle(o, 1.5f, true);
  }
  Step();
  std::size_t crowded = world->index().pairCount();
  ASSERT_GT(crowded, std::size_t{kSide * kSide});

  // Out from the middle, faster the farther out: 3 s later no two triggers are near.
  Vec2 middle{0.9f, 0.9f};
  for (Body2D* b : bodies) {
    Vec2 away = b->object().transform().position().xy() - middle;
    b->SetVelocity(away * 8.0f);
  }
  Step(150);
  long touching = 0;
  world->index().ForEachTouchingPair([&](Collider2D&, Collider2D&) { ++touching; });
  EXPECT_EQ(touching, 0);
  EXPECT_EQ(world->index().pairCount(), 0u);
  EXPECT_TRUE(world->index().Check().empty());
}

}  // namespace
}  // namespace host::test
