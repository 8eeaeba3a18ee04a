/*
 * Moves tagged bodies in and out of a corral's trigger area and checks three things after each
 * physics step: the count, whether the goal is met, and how often it has been reported. The
 * fixture builds the pen and adds a listener that counts reports, so a test can tell a goal that
 * is still met from one reported again. Tests create their bodies outside the pen, step once, then
 * move them one at a time, because each expectation describes the state after one particular entry
 * or exit.
 */
#include <gtest/gtest.h>

#include "game/actors/sheep_group.h"
#include "game/support/field.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

namespace game::test {
namespace {

// The pen is a 4 by 4 box centred on (20, 0), so it covers x from 18 to 22 and y from -2 to 2.
// Positions in the tests are chosen against these edges.
struct CorralTest : ::testing::Test {
  CorralTest() {
    auto* area = field.Make("Pen", {20, 0});
    area->AddComponent<host::BoxCollider2D>()->SetSize({4, 4});
    area->GetComponent<host::BoxCollider2D>()->SetTrigger(true);
    corral = area->AddComponent<SheepsInsideCorral>();
    corral->goalCount = 2;
    corral->OnAcomplish.Add([this] { ++reports; });
  }
  // Group 0 adds no SheepGroup at all, which is how a test gets a sheep that belongs to no group.
  host::SceneObject* Body(const std::string& tag, host::Vec2 at, int group = 0) {
    auto* o = field.Make(tag, at, tag);
    o->AddComponent<host::Body2D>();
    o->AddComponent<host::CircleCollider2D>()->SetRadius(0.3f);
    if (group) o->AddComponent<SheepGroup>()->group = group;
    return o;
  }
  // Sets the position outright, with no path in between, then steps once so that the pen has
  // handled the entry or exit before the next expectation.
  void MoveTo(host::SceneObject* o, host::Vec2 p) {
    o->transform().SetPosition({p.x, p.y, 0});
    field.Step();
  }
  Field field;
  SheepsInsideCorral* corral = nullptr;
  int reports = 0;
};

TEST_F(CorralTest, TheGoalIsEqualityWithTheDogOutside) {
  auto* a = Body("sheep", {0, 0});
  auto* b = Body("sheep", {0, 3});
  auto* c = Body("sheep", {0, 6});
  field.Step();
  MoveTo(a, {20, 0});
  EXPECT_FALSE(corral->Acomplish());
  MoveTo(b, {20, 1});
  EXPECT_TRUE(corral->Acomplish());
  EXPECT_EQ(reports, 1);
  MoveTo(c, {20, -1});  // one more than the goal
  // With a goal of 2, a third sheep unmeets it and reports nothing; the count falling from 3 to 2
  // then makes the second report.
  EXPECT_EQ(corral->current, 3);
  EXPECT_FALSE(corral->Acomplish());
  MoveTo(c, {0, 6});  // back to the goal: reported again
  EXPECT_TRUE(corral->Acomplish());
  EXPECT_EQ(reports, 2);
  // Sheep a and b are still in, so the count is 2 and only the dog decides the next results.
  auto* dog = Body("player", {0, -6});
  MoveTo(dog, {21, 1});
  EXPECT_TRUE(corral->PlayerInside);
  EXPECT_FALSE(corral->Acomplish());
  MoveTo(dog, {0, -6});  // the dog leaving reports
  EXPECT_TRUE(corral->Acomplish());
  EXPECT_EQ(reports, 3);
}

TEST_F(CorralTest, CountedSheepSettleUntilTheDogComesIn) {
  // Both rounds share one pen, so each ends by destroying its bodies and stepping, leaving the pen
  // empty for the next.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "settling pen" : "plain pen");
    corral->settleCounted = on;
    SheepMovement* m = field.Sheep({0, 0});
    host::SceneObject* s = &m->object();
    auto* dog = Body("player", {0, -6});
    field.Step();
    // One sheep against a goal of 2: settling depends on being counted, not on the goal being met.
    MoveTo(s, {20, 0});
    EXPECT_EQ(m->settled, on);
    MoveTo(dog, {21, 1});
    EXPECT_FALSE(m->settled) << "the dog in the pen stirs them";
    MoveTo(dog, {0, -6});
    EXPECT_EQ(m->settled, on);
    MoveTo(s, {0, 0});
    EXPECT_FALSE(m->settled) << "out of the pen, a sheep like any other";
    field.host.scene().Destroy(*s);
    field.host.scene().Destroy(*dog);
    field.Step();
  }
}

// A pen that lets the dog in counts the flock with the dog standing among it.
TEST_F(CorralTest, APenThatAllowsThePlayerInsideIsWonWithTheDogIn) {
  corral->AllowPlayerInside = true;
  corral->goalCount = 1;
  auto* dog = Body("player", {0, -6});
  auto* sheep = Body("sheep", {0, 0});
  field.Step();
  MoveTo(dog, {21, 1});
  // PlayerInside stays false with the dog standing in the pen, so it tells whether the dog stands
  // in the way, not where it is.
  EXPECT_FALSE(corral->PlayerInside);
  MoveTo(sheep, {20, 0});
  EXPECT_TRUE(corral->Acomplish());
  EXPECT_EQ(reports, 1);
  MoveTo(dog, {0, -6});  // leaving changes nothing
  EXPECT_TRUE(corral->Acomplish());
}

TEST_F(CorralTest, OnlyTheGroupCountsButEveryBodyReEvaluates) {
  corral->useGroup = true;
  corral->group = 2;
  corral->goalCount = 1;
  // One sheep of the counted group, one of another group and one without a group component.
  auto* mine = Body("sheep", {0, 0}, 2);
  auto* other = Body("sheep", {0, 3}, 1);
  auto* plain = Body("sheep", {0, 6});
  field.Step();
  MoveTo(mine, {20, 0});
  EXPECT_EQ(reports, 1);
  MoveTo(other, {20, 1});
  MoveTo(plain, {20, -1});
  EXPECT_EQ(corral->current, 1);
  EXPECT_EQ(reports, 3);  // each entry evaluated again and the goal still met
}

TEST_F(CorralTest, TriggersNeverCount) {
  auto* s = Body("sheep", {0, 0});
  auto* big = s->AddComponent<host::CircleCollider2D>();
  big->SetTrigger(true);
  big->SetRadius(2);
  field.Step();
  // The pen begins at x = 18. The solid circle reaches 17.5 + 0.3 = 17.8 and stays out, while the
  // trigger circle reaches 17.5 + 2 = 19.5 and overlaps.
  MoveTo(s, {17.5f, 0});  // only the neighbour trigger reaches the pen
  EXPECT_EQ(corral->current, 0);
}

TEST_F(CorralTest, ACountedSheepWalkingOutMakesTheCounterFlash) {
  auto* text = field.Make("Count")->AddComponent<host::Text>();
  auto* image = field.Make("Circle")->AddComponent<host::Image>();
  corral->corralText = text;
  corral->corralImage = image;
  corral->useGroup = true;
  corral->group = 2;
  auto* mine = Body("sheep", {0, 0}, 2);
  auto* other = Body("sheep", {0, 3}, 1);
  field.Step();
  const host::Color white{1, 1, 1, 1};
  MoveTo(mine, {20, 0});
  MoveTo(other, {20, 1});
  MoveTo(other, {0, 3});  // not of the counted group: no flash
  // Gives a flash started by the wrong sheep time to show before the tint is checked.
  field.Step(10);
  EXPECT_EQ(text->tint(), white);
  EXPECT_EQ(corral->leaveFlashLeft(), 0);

  MoveTo(mine, {0, 0});
  EXPECT_EQ(text->text, "0/2");
  EXPECT_GT(corral->leaveFlashLeft(), 0);
  // Ten steps of 0.02 s are 0.2 s of a flash lasting about one second; the 60 steps further down
  // run well past its end.
  field.Step(10);  // a fifth of the way through: the first pulse is at its height
  EXPECT_NE(text->tint(), white);
  EXPECT_EQ(text->tint(), image->tint());
  EXPECT_LT(text->tint().g, 0.5f);
  field.Step(60);  // the flash is over and leaves the counter as it was
  EXPECT_EQ(text->tint(), white);
  EXPECT_EQ(image->tint(), white);

  corral->leaveFlashSeconds = 0;  // a designer can turn it off
  // The same counted sheep goes in and out again, which flashed before, so only the zero length
  // can keep the tint white.
  MoveTo(mine, {20, 0});
  MoveTo(mine, {0, 0});
  field.Step();
  EXPECT_EQ(text->tint(), white);
}

}  // namespace
}  // namespace game::test
