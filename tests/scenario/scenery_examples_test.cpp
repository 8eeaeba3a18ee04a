// The moving-scenery examples, played headless: the raft crosses the river when the dog steps
// on a bank's button and carries the sheep on its deck; the pen's button slides its gate open;
// the tractor stops short of a sheep on its track, drives on once the way is clear, and in the
// farmyard backs away from the sheep there.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/mechanisms/crossing.h"
#include "host/core/log.h"
#include "host/motion/path_follower.h"
#include "scenario/example_session.h"

using host::Key;
using host::Vec3;

namespace {

using SceneryExamples = testing_support::ExampleSession;

TEST_F(SceneryExamples, TheButtonSendsTheRaftAcrossWithItsRiders) {
  Start("ExampleRaftCrossing");
  host::SceneObject* raft = Find("Raft");
  host::SceneObject* home = Find("Stay-at-home");
  ASSERT_TRUE(raft && home);
  std::vector<host::SceneObject*> riders = ChildrenNamed(*raft, "Rider");
  ASSERT_EQ(riders.size(), 2u);

  // Down to the west button's row, then right onto it: the raft sets off.
  ASSERT_TRUE(SteerUntil(Key::Down, 3, [](Vec3 p) { return p.y < -0.9f; }));
  ASSERT_TRUE(SteerUntil(Key::Right, 3, [&](Vec3) { return raft->transform().position().x > -2.2f; }));
  // Straight off again: a dog that stays on a button presses it once more every cooldown.
  ASSERT_TRUE(SteerUntil(Key::Left, 2, [](Vec3 p) { return p.x < -8.5f; }));
  session->RunFrames(5 * 60);
  auto* crossing = raft->GetComponent<game::Crossing>();
  EXPECT_EQ(crossing->currentIndex(), 1);
  EXPECT_FALSE(crossing->moving());
  EXPECT_LT(host::Distance(raft->transform().position(), {2.3f, -1, 0}), 0.15f);
  for (host::SceneObject* r : riders) {
    EXPECT_EQ(r->parentObject(), raft);
    EXPECT_GT(r->transform().position().x, 0.5f);  // they started west of -1.5
  }
  EXPECT_EQ(home->parentObject(), nullptr);
  EXPECT_LT(home->transform().position().x, -8);

  // On again once its cooldown is over: back to the west landing.
  ASSERT_TRUE(SteerUntil(Key::Right, 3, [&](Vec3) { return crossing->moving(); }));
  ASSERT_TRUE(SteerUntil(Key::Left, 2, [](Vec3 p) { return p.x < -8.5f; }));
  session->RunFrames(5 * 60);
  EXPECT_EQ(crossing->currentIndex(), 0);
  EXPECT_LT(host::Distance(raft->transform().position(), {-2.3f, -1, 0}), 0.15f);
}

TEST_F(SceneryExamples, ThePensButtonSlidesItsGateOpen) {
  Start("ExampleRaftCrossing");
  host::SceneObject* gate = Find("Sliding gate");
  host::SceneObject* open = Find("Gate open");
  ASSERT_TRUE(gate && open);
  Vec3 shut = gate->transform().position();
  ASSERT_TRUE(SteerUntil(Key::Right, 6, [](Vec3 p) { return p.x > 6; }));  // north of the raft and its buttons
  ASSERT_TRUE(SteerUntil(Key::Down, 3, [](Vec3 p) { return p.y < -0.5f; }));
  EXPECT_EQ(gate->transform().position(), shut);
  ASSERT_TRUE(SteerUntil(Key::Right, 3, [&](Vec3) { return !(gate->transform().position() == shut); }));
  session->RunFrames(3 * 60);
  EXPECT_LE(host::Distance(gate->transform().position(), open->transform().position()), 0.1f);
}

TEST_F(SceneryExamples, TheTractorStopsForASheepAndBacksAwayInTheYard) {
  Start("ExampleTractor");
  host::SceneObject* tractor = Find("Tractor");
  host::SceneObject* onTrack = Find("Sheep on the track");
  host::SceneObject* inYard = Find("Sheep in the yard");
  ASSERT_TRUE(tractor && onTrack && inYard);
  auto* follower = tractor->GetComponent<host::PathFollower>();

  session->RunFrames(10 * 60);
  EXPECT_NEAR(follower->speed, 0, 0.01f);
  float parkedX = tractor->transform().position().x;
  EXPECT_LT(parkedX, onTrack->transform().position().x - 2);
  session->RunFrames(60);
  EXPECT_NEAR(tractor->transform().position().x, parkedX, 0.01f);

  // The sheep wanders off the track: the tractor picks up speed and drives on round to the yard.
  onTrack->transform().SetPosition({3, 0, 0});
  float slowest = 0, nearestToYardSheep = 1e9f;
  for (int f = 0; f < 25 * 60; ++f) {
    session->RunFrames(1);
    slowest = std::min(slowest, follower->speed);
    nearestToYardSheep = std::min(nearestToYardSheep, host::Distance(tractor->transform().position(), inYard->transform().position()));
  }
  EXPECT_GT(tractor->transform().position().y, 3);  // on the north side
  EXPECT_LT(slowest, -0.5f);                         // backing away in the yard
  EXPECT_GT(nearestToYardSheep, 2);                  // never ran into the sheep there
}

}  // namespace
