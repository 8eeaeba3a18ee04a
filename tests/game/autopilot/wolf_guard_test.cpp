// The guard's choices round a fold at the origin: where it meets a wolf, which wolves it
// leaves alone, how it goes round the fold, and when it herds.
#include <gtest/gtest.h>

#include <vector>

#include "game/autopilot/wolf_guard.h"

namespace {

using game::SeenWolf;
using game::WolfGuard;
using host::Vec2;

const std::vector<Vec2> kFlock = {{0, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// Distance from p to the line through a along unit d.
float OffLine(Vec2 p, Vec2 a, Vec2 d) {
  Vec2 r = p - a;
  return std::abs(r.x * d.y - r.y * d.x);
}

TEST(WolfGuard, MeetsTheWolfOnItsLineAsFarOutAsItCanInTime) {
  struct Case {
    const char* what;
    Vec2 dog;
    float wolfAt;
    float minOut, maxOut;  // where on the line, from the fold's centre
  } cases[] = {
      // At 4.5 against 1.5: 6 + 4.5 t = 13 − 1.5 t when t = 7/6, at 11.25.
      {"already on the line", {6, 0}, 13, 11.0f, 11.3f},
      {"off to the side", {0, -5}, 13, 9.2f, 9.5f},
      {"on the far side: round the fold, nearer in", {-5, 0}, 13, 6.5f, 8.0f},
      {"too late for any: blocks at the round", {-5, 0}, 5.5f, 4.6f, 4.8f},
      {"close by: runs at the wolf itself", {7, -2.5f}, 7, 6.6f, 6.8f},
  };
  for (const Case& c : cases) {
    SeenWolf wolf{{c.wolfAt, 0}, {-1, 0}, 1.5f};
    WolfGuard guard;
    Vec2 stick = guard.Steer(c.dog, kFlock, {wolf});
    EXPECT_EQ(guard.mode(), WolfGuard::Mode::Guard) << c.what;
    Vec2 at = guard.target();
    EXPECT_LT(OffLine(at, wolf.at, wolf.heading), 1e-3f) << c.what;
    EXPECT_GE(at.x, c.minOut) << c.what;
    EXPECT_LE(at.x, c.maxOut) << c.what;
    EXPECT_LE(stick.Length(), 1.0001f) << c.what;
  }
}

TEST(WolfGuard, TakesTheWolfThatArrivesFirstAndLeavesOnesRunningAway) {
  WolfGuard guard;
  SeenWolf fleeing{{3, 6}, Vec2{3, 6}.Normalized(), 3.0f};
  SeenWolf far{{0, 12}, {0, -1}, 1.5f};
  SeenWolf near{{-9, 0}, {1, 0}, 1.5f};
  guard.Steer({0, -5}, kFlock, {fleeing, far, near});
  EXPECT_LT(guard.target().x, -4.5f);
  EXPECT_NEAR(guard.target().y, 0, 1e-3f);

  WolfGuard calm;
  calm.Steer({0, -5}, kFlock, {fleeing});
  EXPECT_EQ(calm.mode(), WolfGuard::Mode::Wait);
}

TEST(WolfGuard, GoesRoundTheFoldNotThroughIt) {
  WolfGuard guard;
  SeenWolf wolf{{0, 12}, {0, -1}, 1.5f};
  Vec2 dog{0, -5};
  // Walking the way the stick points, the dog never comes inside its round.
  for (int i = 0; i < 400; ++i) {
    Vec2 stick = guard.Steer(dog, kFlock, {wolf});
    dog = dog + stick * 0.1f;
    ASSERT_GT(dog.Length(), 4.0f) << "step " << i;
    if ((dog - guard.target()).Length() < 0.2f) break;
  }
  EXPECT_GT(dog.y, 4.5f);
}

TEST(WolfGuard, WithNoWolfComingFetchesAStrayFromBeyondIt) {
  WolfGuard guard;
  guard.Steer({0, -5}, kFlock, {});  // home is where the flock stands now
  std::vector<Vec2> strayed = kFlock;
  strayed[1] = {6, 0};
  guard.Steer({0, -5}, strayed, {});
  EXPECT_EQ(guard.mode(), WolfGuard::Mode::Herd);
  EXPECT_GT(guard.target().x, 6.5f);
  EXPECT_NEAR(guard.target().y, 0, 0.3f);
}

}  // namespace
