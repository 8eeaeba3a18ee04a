// The novice's eyes and thumb, fed frame by frame: what it acts on lags the field by its
// reaction, a sheep out of sight stays where it was last seen, and the stick moves in held,
// coarse strokes that overshoot after a full push.
#include <gtest/gtest.h>

#include <cmath>

#include "game/autopilot/novice_player.h"

namespace {

using game::LevelView;
using game::NoviceParams;
using game::NovicePlayer;
using host::Vec2;

constexpr float kFrame = 1.0f / 60.0f;

TEST(NovicePlayer, ActsOnWhatItSawAReactionAgoAndRemembersSheepOutOfSight) {
  NovicePlayer novice(1);
  auto all = [](Vec2) { return true; };
  // The dog walks along x at 1 m/s; the novice's view trails it by about 0.25 s.
  LevelView view;
  for (int frame = 0; frame <= 60; ++frame) {
    view.dog = {frame * kFrame, 0};
    view.sheep = {{3, 0}};
    novice.See(view, kFrame, all);
  }
  EXPECT_NEAR(view.dog.x, 1.0f - 0.25f, 2 * kFrame);

  // A sheep walks under the HUD (y > 5 is hidden): the novice keeps it where it vanished.
  auto belowHud = [](Vec2 p) { return p.y <= 5; };
  for (int frame = 0; frame < 120; ++frame) {
    view.sheep = {{3, 4 + frame * kFrame}};
    novice.See(view, kFrame, belowHud);
  }
  ASSERT_EQ(view.sheep.size(), 1u);
  EXPECT_NEAR(view.sheep[0].y, 5.0f, 0.05f);
}

TEST(NovicePlayer, StrokesAreHeldCoarseAndOvershoot) {
  NoviceParams p;
  NovicePlayer novice(7, p);
  // A steady wish: the stick changes only between strokes, never more often than the shortest.
  Vec2 last = novice.Hands({0.3f, 0}, kFrame);
  EXPECT_NEAR(last.Length(), p.gentle, 1e-4f) << "a gentle wish gives the careful push";
  int changes = 0;
  float sinceChange = 0, shortest = 1e9f;
  for (int frame = 0; frame < 600; ++frame) {
    Vec2 s = novice.Hands({1, 0}, kFrame);
    sinceChange += kFrame;
    if (s.x != last.x || s.y != last.y) {
      ++changes;
      shortest = std::min(shortest, sinceChange);
      sinceChange = 0;
      EXPECT_NEAR(s.Length(), 1.0f, 1e-4f) << "a hurried wish pushes all the way";
    }
    last = s;
  }
  EXPECT_GE(changes, 5);
  EXPECT_GE(shortest, p.strokeMin - 2 * kFrame);

  // After a full push the mind lets go, but the thumb keeps on for the overshoot first.
  float pushedOn = 0;
  for (int frame = 0; frame < 240 && novice.Hands({}, kFrame).Length() > 0; ++frame) pushedOn += kFrame;
  EXPECT_GE(pushedOn, p.overshoot - 2 * kFrame);
  EXPECT_LE(pushedOn, p.strokeMax + p.overshoot + 2 * kFrame);
  EXPECT_EQ(novice.Hands({}, kFrame).Length(), 0.0f);
}

TEST(NovicePlayer, AimErrorScattersAroundTheWishAndTheSameSeedAimsAlike) {
  NovicePlayer a(3), b(3);
  double sum = 0, sumSq = 0;
  int strokes = 0;
  Vec2 last{};
  for (int frame = 0; frame < 60 * 600; ++frame) {
    Vec2 s = a.Hands({0, 1}, kFrame);
    ASSERT_EQ(s.x, b.Hands({0, 1}, kFrame).x);
    if (s.x == last.x && s.y == last.y) continue;
    last = s;
    double angle = std::atan2(s.x, s.y) * 57.29578;
    sum += angle;
    sumSq += angle * angle;
    ++strokes;
  }
  ASSERT_GT(strokes, 300);
  double mean = sum / strokes, spread = std::sqrt(sumSq / strokes - mean * mean);
  EXPECT_NEAR(mean, 0, 6);
  EXPECT_NEAR(spread, NoviceParams{}.aimError, 8);
}

}  // namespace
