// The three pulls on a sheep, each alone on an empty field: a neighbour too close pushes it
// off, a neighbour far off draws it in, and the dog's pusher drives it away. Wander is off
// so that only the force under test moves the sheep.
#include <gtest/gtest.h>

#include "game/support/field.h"
#include "host/physics2d/point_effector2d.h"

namespace game::test {
namespace {

// A sheep that sees its neighbours within `sight` and does not wander.
SheepMovement* QuietSheep(Field& field, host::Vec2 at, float sight) {
  SheepMovement* s = field.Sheep(at, 3);
  s->rand_weight = 0;
  auto* view = s->object().AddComponent<host::CircleCollider2D>();
  view->SetTrigger(true);
  view->SetRadius(sight);
  return s;
}

float Gap(const SheepMovement* a, const SheepMovement* b) {
  return host::Distance(a->transform().position(), b->transform().position());
}

TEST(FlockingForces, CloseSheepPartAndAFarNeighbourDrawsOneIn) {
  struct Case {
    const char* what;
    float gap, sight;
    bool parts;  // else they close in
  };
  const Case cases[] = {
      {"inside each other's separation radius", 0.8f, 3, true},
      {"beyond each other's cohesion radius", 2.8f, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Field field;
    SheepMovement* a = QuietSheep(field, {0, 0}, c.sight);
    SheepMovement* b = QuietSheep(field, {c.gap, 0}, c.sight);
    field.Step(25);
    ASSERT_EQ(a->MyGroup.size(), 1u);
    if (c.parts) EXPECT_GT(Gap(a, b), c.gap + 0.1f);
    else EXPECT_LT(Gap(a, b), c.gap - 0.1f);
    // Each moves along the line between them, the way the force says.
    float ax = a->transform().position().x;
    if (c.parts) EXPECT_LT(ax, -0.05f);
    else EXPECT_GT(ax, 0.05f);
  }
}

TEST(FlockingForces, TheDogsPusherDrivesASheepAway) {
  Field field;
  SheepMovement* sheep = QuietSheep(field, {1.5f, 0.5f}, 1);
  auto* pusher = field.Make("Pusher", {0, 0});
  auto* zone = pusher->AddComponent<host::CircleCollider2D>();
  zone->SetTrigger(true);
  zone->SetUsedByEffector(true);
  zone->SetRadius(2.6f);
  pusher->AddComponent<host::PointEffector2D>()->SetForceMagnitude(14);
  field.Step(15);
  host::Vec3 at = sheep->transform().position();
  EXPECT_GT(at.x, 1.5f + 0.2f);
  EXPECT_GT(at.y, 0.5f);  // straight out from the dog, not sideways
}

}  // namespace
}  // namespace game::test
