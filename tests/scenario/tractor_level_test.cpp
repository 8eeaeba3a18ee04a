// The Tractor level as it ships: the tractor drives its loop between the flock and the corral,
// stops short of a sheep standing on the track ahead of it, and drives on once the sheep has
// gone.
#include <gtest/gtest.h>

#include "game/missions/sheeps_inside_corral.h"
#include "host/motion/path_follower.h"
#include "scenario/example_session.h"

using host::Vec3;

namespace {

using TractorLevel = testing_support::ExampleSession;

TEST_F(TractorLevel, TheTractorWaitsForASheepOnTheTrackAndDrivesOnAfter) {
  Start("Tractor");
  host::SceneObject* tractor = Find("Tractor");
  host::SceneObject* sheep = Find("Sheep 1");
  ASSERT_TRUE(tractor && sheep);
  auto* follower = tractor->GetComponent<host::PathFollower>();
  auto* pen = session->host().scene().FindFirst<game::SheepsInsideCorral>();
  ASSERT_TRUE(follower && pen);
  EXPECT_EQ(pen->goalCount, static_cast<int>(session->host().scene().FindWithTag("sheep").size()));

  // Up the east straight it goes, at its cruising speed.
  Vec3 start = tractor->transform().position();
  session->RunFrames(60);
  EXPECT_GT(tractor->transform().position().y, start.y + 1);
  EXPECT_GT(follower->speed, 2);

  // A sheep on the track ahead: the tractor slows to a stop short of it and stays.
  Vec3 ahead = tractor->transform().position() + Vec3{0, 4.5f, 0};
  sheep->transform().SetPosition(ahead);
  float nearest = 1e9f;
  for (int f = 0; f < 5 * 60; ++f) {
    session->RunFrames(1);
    nearest = std::min(nearest, host::Distance(tractor->transform().position(), sheep->transform().position()));
  }
  EXPECT_NEAR(follower->speed, 0, 0.05f);
  EXPECT_GT(nearest, 2.5f);
  EXPECT_LT(tractor->transform().position().y, sheep->transform().position().y - 2.5f);
  float parked = follower->distance;
  session->RunFrames(60);
  EXPECT_NEAR(follower->distance, parked, 0.05f);

  // The sheep is back with its flock: the tractor picks up speed and drives on round the bend.
  sheep->transform().SetPosition({-8, 0, 0});
  session->RunFrames(4 * 60);
  EXPECT_GT(follower->speed, 2);
  EXPECT_GT(follower->distance, parked + 5);
}

}  // namespace
