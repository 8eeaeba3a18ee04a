// The shepherd's choices on a small drawn pasture: a fenced square with a corral on its east
// side whose gap faces west.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "game/autopilot/shepherd_planner.h"

namespace {

using game::ShepherdPlanner;
using host::Vec2;

struct Box {
  Vec2 min, max;
};

// Pasture (-10..10)², corral inside (6..9, -2..2), walls 0.3 thick, gap y in -1..1 on the west.
const std::vector<Box> kFences = {
    {{-10.3f, -10.3f}, {10.3f, -10}}, {{-10.3f, 10}, {10.3f, 10.3f}},   // south, north
    {{-10.3f, -10.3f}, {-10, 10.3f}}, {{10, -10.3f}, {10.3f, 10.3f}},   // west, east
    {{5.7f, 2}, {9.3f, 2.3f}},        {{5.7f, -2.3f}, {9.3f, -2}},      // corral north, south
    {{9, -2.3f}, {9.3f, 2.3f}},                                         // corral east
    {{5.7f, 1}, {6, 2.3f}},           {{5.7f, -2.3f}, {6, -1}},         // corral west, either side of the gap
};

bool Solid(Vec2 c, float r) {
  return std::any_of(kFences.begin(), kFences.end(), [&](const Box& b) {
    float x = std::clamp(c.x, b.min.x, b.max.x), y = std::clamp(c.y, b.min.y, b.max.y);
    return (Vec2{x, y} - c).LengthSquared() < r * r;
  });
}

struct Field : ::testing::Test {
  ShepherdPlanner shepherd;
  game::CorralView corral{{6, -2}, {9, 2}, {6, 0}, {1, 0}, 1};
  void SetUp() override {
    shepherd.SetWorld({-10.3f, -10.3f}, {10.3f, 10.3f}, Solid);
    shepherd.SetCorral(corral);
  }
};

std::vector<Vec2> Square(Vec2 c, float half) {
  return {c + Vec2{-half, -half}, c + Vec2{half, -half}, c + Vec2{-half, half}, c + Vec2{half, half}};
}

float AngleDegrees(Vec2 a, Vec2 b) {
  return std::acos(std::clamp(Dot(a.Normalized(), b.Normalized()), -1.0f, 1.0f)) * host::kRadToDeg;
}

TEST_F(Field, ACompactFlockIsDrivenFromBehindItsCentreOnTheLineFromTheGoal) {
  std::vector<Vec2> flock = Square({-3, 0}, 0.5f);
  Vec2 stick = shepherd.Steer({-8, 5}, flock);
  EXPECT_EQ(shepherd.mode(), ShepherdPlanner::Mode::Drive);
  // The middle of this small corral, straight through the gap.
  EXPECT_NEAR(shepherd.flockGoal().x, 7.5f, 1e-4);
  EXPECT_NEAR(shepherd.flockGoal().y, 0, 1e-4);
  // r·√N = 2 behind the centre, on the far side from the goal.
  EXPECT_NEAR(shepherd.target().x, -5, 1e-3);
  EXPECT_NEAR(shepherd.target().y, 0, 1e-3);
  EXPECT_LE(stick.Length(), 1.0f + 1e-5f);
}

TEST_F(Field, AStragglerIsCollectedFromBeyondItUntilItIsWellBackIn) {
  std::vector<Vec2> flock = Square({-3, 0}, 0.4f);
  flock.push_back({-3, 6});
  shepherd.Steer({-8, 0}, flock);
  ASSERT_EQ(shepherd.mode(), ShepherdPlanner::Mode::Collect);
  // r behind the straggler on the line from the flock's centre through it.
  Vec2 centre{-3, 1.2f};
  Vec2 expected = Vec2{-3, 6} + (Vec2{-3, 6} - centre).Normalized();
  EXPECT_NEAR(shepherd.target().x, expected.x, 1e-3);
  EXPECT_NEAR(shepherd.target().y, expected.y, 1e-3);

  // The limit for five is 5^(2/3) ≈ 2.92: at 2.6 from the centre it is still being collected...
  flock.back() = {-3, 3.25f};
  shepherd.Steer({-3, 6}, flock);
  EXPECT_EQ(shepherd.mode(), ShepherdPlanner::Mode::Collect);
  // ...and once it is within three quarters of it, the flock is driven again.
  flock.back() = {-3, 1.2f};
  shepherd.Steer({-3, 6}, flock);
  EXPECT_EQ(shepherd.mode(), ShepherdPlanner::Mode::Drive);
}

TEST_F(Field, ASheepAgainstAFenceIsPushedAlongItTowardsTheCorral) {
  // Right against the south fence; straight behind it (towards the south-west) is the fence.
  Vec2 sheep{-2, -9.6f};
  shepherd.Steer({-2, -4}, {sheep});
  Vec2 t = shepherd.target();
  EXPECT_FALSE(Solid(t, 0.45f));
  EXPECT_LT(t.x, sheep.x) << "the dog must come from the west, to push it east";
  EXPECT_LT(AngleDegrees(sheep - t, {1, 0}), 60.0f);
}

TEST_F(Field, ASheepInACornerIsLeftToComeOutByItself) {
  // Every push from where the dog can stand would only press it into the corner.
  Vec2 sheep{-9.6f, -9.6f};
  shepherd.Steer({0, 0}, {sheep});
  EXPECT_GE(Distance(shepherd.target(), sheep), game::ShepherdParams{}.push);
}

TEST_F(Field, TheDogGoesRoundTheFlockNotThroughIt) {
  std::vector<Vec2> flock = Square({0, 0}, 0.5f);
  flock.push_back({0, 1.2f});
  flock.push_back({0, -1.2f});
  Vec2 dog{4.5f, 0.3f};  // between the flock and the corral; its point is on the far side
  Vec2 stick = shepherd.Steer(dog, flock);
  ASSERT_LT(shepherd.target().x, -1.5f);
  EXPECT_GT(AngleDegrees(stick, Vec2{-1, 0}), 35.0f);
}

TEST_F(Field, TheDogSlowsToTheSheepsPaceWhereTheyFeelIt) {
  game::ShepherdParams p;
  // Far from every sheep and from its point: the full stick.
  Vec2 far = shepherd.Steer({-9, 9}, Square({3, -7}, 0.5f));
  EXPECT_NEAR(far.Length(), 1.0f, 1e-4);
  // Beside a sheep: no faster than the sheep run.
  Vec2 near = shepherd.Steer({-4, 2}, Square({-3, 0}, 0.5f));
  EXPECT_LE(near.Length(), p.pushSpeed + 1e-4f);
  EXPECT_GT(near.Length(), 0.0f);
}

TEST_F(Field, AFlockNorthOfTheCorralIsLedRoundToItsGap) {
  std::vector<Vec2> flock = Square({7.5f, 5}, 0.5f);
  shepherd.Steer({7.5f, 9}, flock);
  EXPECT_EQ(shepherd.mode(), ShepherdPlanner::Mode::Drive);
  // Not straight at the middle of the corral through its north wall, but west, round it.
  EXPECT_LT(shepherd.flockGoal().x, 7.0f);
  EXPECT_GT(shepherd.WayToCorral({7.5f, 5}), Distance(Vec2{7.5f, 5}, Vec2{7.5f, 0}) + 1.5f);
}

TEST_F(Field, WithEveryoneInTheDogKeepsTheGapOutsideTheCorral) {
  std::vector<Vec2> flock = Square({7.5f, 0}, 0.6f);
  shepherd.Steer({0, 0}, flock);
  EXPECT_EQ(shepherd.mode(), ShepherdPlanner::Mode::Hold);
  Vec2 t = shepherd.target();
  EXPECT_LT(t.x, corral.min.x - game::ShepherdParams{}.dogRadius);
  EXPECT_LT(std::abs(t.y), 1.0f);
  EXPECT_FALSE(shepherd.InCorral(t));
}

TEST(ShepherdPlannerGrid, AnyPastureGetsAGridOfBoundedSizeThatStillSteers) {
  struct Case {
    const char* what;
    Vec2 min, max;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {
      {"a fence scaled to 99999", {-10.3f, -10.3f}, {99999, 10.3f}},
      {"a box of 99999 each way", {-99999, -99999}, {99999, 99999}},
      {"bounds beyond any float", {-inf, -10}, {inf, 10}},
      {"bounds that are no number", {std::nanf(""), 0}, {10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShepherdPlanner shepherd;
    long long tests = 0;
    shepherd.SetWorld(c.min, c.max, [&](Vec2 p, float r) {
      ++tests;
      return Solid(p, r);
    });
    EXPECT_LE(tests, 2LL * ShepherdPlanner::kMaxGridCells);
    shepherd.SetCorral({{6, -2}, {9, 2}, {6, 0}, {1, 0}, 1});
    Vec2 stick = shepherd.Steer({-8, 5}, Square({-3, 0}, 0.5f));
    EXPECT_TRUE(std::isfinite(stick.x) && std::isfinite(stick.y));
    EXPECT_LE(stick.Length(), 1.0001f);
  }
  // A pasture of a usual size keeps the fine cells.
  ShepherdPlanner usual;
  usual.SetWorld({-10.3f, -10.3f}, {10.3f, 10.3f}, Solid);
  EXPECT_EQ(usual.cellSize(), game::ShepherdParams{}.cell);
}

}  // namespace
