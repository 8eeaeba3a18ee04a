/*
 * Runs a GameManager in a small stepped scene and checks when a level is won, what a win writes
 * into the Level record, and how bones are claimed. The mission tests add their missions, hand the
 * level to field.Manager and step once before a mission reports. A report is a call of
 * OnAcomplish.Invoke, to which the manager responds by asking the missions through Acomplish, so a
 * test sets done first.
 */
#include <gtest/gtest.h>

#include "game/level/add_bonus_bones.h"
#include "game/level/reward.h"
#include "game/support/field.h"

namespace game::test {
namespace {

// A mission whose answer the test sets.
class Switch : public BaseMission {
  HOST_COMPONENT(Switch)
 public:
  bool done = false;
  int asked = 0;
  bool Acomplish() override {
    ++asked;
    return done;
  }
};

struct LevelManagerTest : ::testing::Test {
  void SetUp() override {
    level.rewardAmount = 0;
    level.result = -1;
  }
  Switch* AddSwitch() { return field.Make("Mission")->AddComponent<Switch>(); }
  Field field;
  Level level;
};

TEST_F(LevelManagerTest, BestTimeRules) {
  // A result of -1 or 0 counts as no time yet, so 42.5 replaces it; 30 is faster and stays, while
  // 50 is slower and gives way.
  struct Case {
    float before, after;
  } cases[] = {{-1, 42.5f}, {30, 30}, {50, 42.5f}, {0, 42.5f}};
  for (auto c : cases) {
    SCOPED_TRACE(c.before);
    Field f;
    Level l;
    l.result = c.before;
    auto* mission = f.Make("Mission")->AddComponent<Switch>();
    f.Manager(&l);
    f.Step();
    // Moved back after the step, so the time of that step does not add to the 42.5.
    f.host.clock().sceneStart = f.host.clock().time - 42.5;  // the level has run 42.5 s
    mission->done = true;
    mission->OnAcomplish.Invoke();
    EXPECT_FLOAT_EQ(l.result, c.after);
  }
}

// A win opens the level after the won one, and only that one.
TEST_F(LevelManagerTest, AWinUnlocksTheNextLevel) {
  Level next, afterNext;
  level.NextLevel = &next;
  next.NextLevel = &afterNext;
  auto* mission = AddSwitch();
  field.Manager(&level);
  field.Step();
  mission->done = true;
  mission->OnAcomplish.Invoke();
  EXPECT_TRUE(next.Available);
  EXPECT_FALSE(afterNext.Available);
  EXPECT_EQ(level.NextLevel.get(), &next);
}

TEST_F(LevelManagerTest, AWinWithoutAFarmerEndsAtOnceAndALevelWithoutSuccessorFollowsItself) {
  auto* mission = AddSwitch();
  GameManager* gm = field.Manager(&level);
  field.Step();
  int wins = 0;
  gm->OnWin.Add([&] { ++wins; });
  mission->done = true;
  mission->OnAcomplish.Invoke();
  // NextLevel was unset, so the win pointed it at the level itself, which is then also the one it
  // opens.
  EXPECT_EQ(level.NextLevel.get(), &level);
  EXPECT_TRUE(level.Available);
  EXPECT_TRUE(field.win->activeSelf());  // in the same step as the win
  EXPECT_FALSE(gm->enabled());
  EXPECT_FALSE(gm->LockPlayer);
  EXPECT_EQ(wins, 1);
  mission->OnAcomplish.Invoke();  // unsubscribed: no second win
  EXPECT_EQ(wins, 1);
}

TEST_F(LevelManagerTest, AReportAsksMissionsInOrderAndStopsAtTheFirstNo) {
  auto* first = AddSwitch();
  auto* second = AddSwitch();
  field.Manager(&level);
  field.Step();
  second->done = true;
  second->OnAcomplish.Invoke();
  // The second mission reports, but the questions start at the first, whose no ends the round
  // before the reporter is asked.
  EXPECT_EQ(first->asked, 1);
  EXPECT_EQ(second->asked, 0);
  EXPECT_FALSE(field.win->activeSelf());
}

TEST_F(LevelManagerTest, BonusBonesAddToTheRewardAndTheLastBoneEndsTheLevel) {
  level.rewardAmount = 3;
  field.Make("Bonus")->AddComponent<AddBonusBones>();
  GameManager* gm = field.Manager(&level);
  field.Step();
  // The level's own 3 plus the 2 from AddBonusBones; four claims leave one open and the fifth
  // wins.
  EXPECT_EQ(gm->bonesAmount, 5);
  EXPECT_TRUE(host::Log::Contains("2 Bonus bones has been added."));
  for (int i = 0; i < 4; ++i) gm->RewardClaimed();
  EXPECT_FALSE(field.win->activeSelf());
  gm->RewardClaimed();
  EXPECT_TRUE(field.win->activeSelf());
  EXPECT_EQ(gm->bonesClaimed, 5);
}

TEST_F(LevelManagerTest, ABoneIsPickedUpByTheDogOnly) {
  level.rewardAmount = 2;
  GameManager* gm = field.Manager(&level, false);
  auto* bone = field.Make("Bone", {3, 0});
  bone->AddComponent<host::CircleCollider2D>()->SetTrigger(true);
  bone->AddComponent<Bone>();
  // Turns false once the bone is destroyed, when the raw pointer may no longer be used.
  host::Ref<host::SceneObject> boneRef = bone;
  auto* goat = field.Make("Goat", {3, 0});
  goat->AddComponent<host::Body2D>();
  goat->AddComponent<host::CircleCollider2D>();
  field.Step(3);
  EXPECT_TRUE(boneRef);
  EXPECT_EQ(gm->bonesClaimed, 0);
  // Leaves the dog as the one body that can touch the bone in the next steps.
  goat->SetActive(false);
  auto* dog = field.Make("Dog", {3, 0}, "player");
  dog->AddComponent<host::Body2D>();
  dog->AddComponent<host::CircleCollider2D>();
  field.Step(2);
  EXPECT_FALSE(boneRef);
  EXPECT_EQ(gm->bonesClaimed, 1);
  EXPECT_EQ(gm->bonesAmount, 1);
}

TEST_F(LevelManagerTest, EscapeWithoutAPauseScreenDoesNothing) {
  GameManager* gm = field.Manager(&level);
  field.Step();
  gm->Pause();  // no pause screen set: nothing to show, nothing breaks
  EXPECT_TRUE(gm->enabled());
}

}  // namespace
}  // namespace game::test
