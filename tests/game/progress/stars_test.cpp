/*
 * Checks how a win becomes stars, how stars become bones and how a time is written out. The payout
 * test takes star counts as given and never calls StarsFor, so the two rules fail separately.
 */
#include "game/progress/stars.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Records are not copyable: each test sets its own up in place.
void Set(Level& l, std::vector<float> targets, int reward = 10) {
  l.starTargets = std::move(targets);
  l.rewardAmount = reward;
}

TEST(Stars, ByTimeByWolvesAndForScenesWithNothingToBeat) {
  Level timed, wolves, seen, none, few;
  Set(timed, {60, 40, 25});
  Set(wolves, {2, 5, 8});
  Set(few, {30});
  wolves.starsBy = Level::StarsBy::WolvesTurned;
  seen.starsBy = Level::StarsBy::Seen;
  // A time must be at or under its target, a wolf count at or over it: 60 s against 60, 40, 25
  // earns one star, and 5 wolves against 2, 5, 8 earn two whatever the seconds say.
  struct Case {
    const Level* level;
    WinMeasure win;
    int stars;
  } cases[] = {
      {&timed, {61, 0}, 0}, {&timed, {60, 0}, 1}, {&timed, {40, 0}, 2}, {&timed, {24.9f, 0}, 3},
      {&wolves, {999, 1}, 0}, {&wolves, {1, 5}, 2}, {&wolves, {1, 12}, 3},
      {&seen, {500, 0}, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(StarsFor(*c.level, c.win), c.stars) << c.win.seconds << " " << c.win.wolvesTurned;

  EXPECT_EQ(StarsFor(none, {1000, 0}), 3) << "no targets: nothing to beat";
  EXPECT_EQ(StarsFor(few, {1000, 0}), 3) << "too few targets count as none";
  EXPECT_EQ(NextStarTarget(timed, 0), 60.f);
  EXPECT_EQ(NextStarTarget(timed, 2), 25.f);
  EXPECT_EQ(NextStarTarget(timed, 3), std::nullopt);
  EXPECT_EQ(NextStarTarget(seen, 0), std::nullopt);
}

TEST(Stars, MoreStarsPayMoreAndAReplayPaysOnlyTheDifference) {
  Level l;
  Set(l, {60, 40, 25}, 10);
  EXPECT_EQ(BonesToPay(l, 0, false), 10) << "a first win with no star still pays the reward";
  EXPECT_EQ(BonesToPay(l, 2, false), 30);
  l.stars = 2;
  EXPECT_EQ(BonesToPay(l, 2, true), 0) << "the same again pays nothing";
  EXPECT_EQ(BonesToPay(l, 1, true), 0) << "a worse run pays nothing";
  // The totals for 0 to 3 stars come to 10, 20, 30 and 50, so going from 2 to 3 pays 50 - 30 = 20.
  EXPECT_EQ(BonesToPay(l, 3, true), 20);
  // A save from before the stars: won (a best time) with 0 stars, so a replay pays the steps above.
  l.stars = 0;
  EXPECT_EQ(BonesToPay(l, 1, true), 10);
  EXPECT_EQ(BonesForStars(l, -1), 0);
}

TEST(Stars, TimesReadAsMinutesSecondsAndTenths) {
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {{0, "0:00.0"}, {7.34f, "0:07.3"}, {26.1667f, "0:26.2"}, {59.96f, "1:00.0"},
               {62, "1:02.0"}, {3725.5f, "62:05.5"}, {-1, "-"}};
  // Tenths are rounded before minutes are split off, so 59.96 gives 1:00.0 and not 0:60.0. Minutes
  // run on past 60.
  for (const Case& c : cases) EXPECT_EQ(FormatTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace game::test
