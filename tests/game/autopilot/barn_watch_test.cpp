// The autopilot's wait for sheep coming out of a barn, fed what a player would see frame by
// frame: how many sheep are out, and where the dog stands.
#include <gtest/gtest.h>

#include <vector>

#include "game/autopilot/barn_watch.h"

namespace {

using game::BarnWatch;
using host::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

std::vector<Vec2> Flock(int n) { return std::vector<Vec2>(static_cast<std::size_t>(n), Vec2{5, 0}); }

// Frames until the watch hands over to the shepherd, given how many sheep are out at each
// second; -1 when it is still waiting at the end.
int FramesOfWaiting(BarnWatch& watch, const std::vector<int>& outBySecond) {
  for (int frame = 0; frame < static_cast<int>(outBySecond.size()) * 60; ++frame)
    if (!watch.Steer({20, 20}, Flock(outBySecond[static_cast<std::size_t>(frame / 60)]), kFrame)) return frame;
  return -1;
}

TEST(BarnWatch, WaitsWhileSheepKeepComingThenHerds) {
  struct Case {
    const char* what;
    int wanted;
    std::vector<int> outBySecond;
    int fromSecond, toSecond;  // when it hands over (-1 -1: still waiting)
  } cases[] = {
      {"all come out", 4, {0, 0, 1, 2, 3, 4, 4, 4}, 5, 5},
      {"the last is hidden elsewhere: six seconds after the last that came", 4,
       {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 9, 10},
      {"still coming", 9, {0, 1, 2, 3, 4, 5, 6}, -1, -1},
      {"none come out: twelve seconds for the first", 4, std::vector<int>(14, 0), 12, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BarnWatch watch;
    watch.Set({{0, 0}}, c.wanted);
    int frame = FramesOfWaiting(watch, c.outBySecond);
    if (c.fromSecond < 0) {
      EXPECT_EQ(frame, -1);
      continue;
    }
    EXPECT_GE(frame, c.fromSecond * 60);
    EXPECT_LE(frame, c.toSecond * 60);
    // Once herding starts it goes on, even if a sheep drops out of sight.
    EXPECT_FALSE(watch.Steer({20, 20}, Flock(1), kFrame));
  }
}

TEST(BarnWatch, KeepsTheDogClearOfTheDoor) {
  BarnWatch watch;
  watch.Set({{0, 0}}, 5);
  auto stick = watch.Steer({3, 4}, Flock(1), kFrame);  // 5 from the door
  ASSERT_TRUE(stick);
  EXPECT_NEAR(stick->x, 0.6f * 0.6f, 1e-5);
  EXPECT_NEAR(stick->y, 0.6f * 0.8f, 1e-5);
  stick = watch.Steer({8, 0}, Flock(1), kFrame);
  ASSERT_TRUE(stick);
  EXPECT_EQ(*stick, (Vec2{}));  // far enough: it stands still
}

TEST(BarnWatch, ALevelWithoutABarnIsHerdedAtOnce) {
  BarnWatch watch;
  watch.Set({}, 8);
  EXPECT_FALSE(watch.Steer({0, 0}, Flock(0), kFrame));
}

}  // namespace
