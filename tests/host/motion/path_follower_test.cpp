// The path follower moves its object `speed` × frame time along a drawn path every frame, and
// its end mode decides what happens at either end; the path itself can be bent smooth, closed,
// moved with its object, or switched off.
#include <gtest/gtest.h>

#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/motion/path.h"
#include "host/motion/path_follower.h"

namespace host::test {
namespace {

constexpr float kFrame = 0.02f;

struct PathFollowerTest : ::testing::Test {
  // An L of length 10: (0,0) → (6,0) → (6,4).
  PathFollowerTest() {
    path = host.scene().CreateObject("Track")->AddComponent<Path>();
    path->points = {{0, 0, 0}, {6, 0, 0}, {6, 4, 0}};
    rider = host.scene().CreateObject("Rider");
    follower = rider->AddComponent<PathFollower>();
    follower->path = path;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) host.Frame(kFrame);
  }
  Vec3 At() const { return rider->transform().position(); }

  Host host;
  Path* path = nullptr;
  SceneObject* rider = nullptr;
  PathFollower* follower = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(PathFollowerTest, TravelsSpeedTimesFrameTimeAlongThePathAndFacesTheWayItGoes) {
  follower->speed = 5;
  Frames(1);  // starts at the first point, then moves 0.1
  ExpectNear(At(), {0.1f, 0, 0});
  Frames(69);  // 7 units: round the corner, 1 up the second leg
  ExpectNear(At(), {6, 1, 0});
  EXPECT_NEAR(follower->distance, 7, 1e-3f);
  EXPECT_NEAR(rider->transform().eulerAngles().z, 90, 0.01f);

  follower->speed = -5;  // backwards: back down the leg, facing down it
  Frames(9);
  ExpectNear(At(), {6, 0.1f, 0});
  EXPECT_NEAR(rider->transform().eulerAngles().z, 270, 0.01f);
}

TEST_F(PathFollowerTest, EndModesStopLoopOrTurnBack) {
  struct Case {
    PathFollower::EndMode mode;
    float speed;
    int frames;
    Vec3 expected;
    int heading;
  };
  // 5 units a second is 0.1 a frame; the path is 10 long.
  const Case cases[] = {
      {PathFollower::EndMode::Stop, 5, 120, {6, 4, 0}, 1},       // 12 units: held at the end
      {PathFollower::EndMode::Stop, -5, 30, {0, 0, 0}, 1},       // backwards from the start: held there
      {PathFollower::EndMode::Loop, 5, 120, {2, 0, 0}, 1},       // 12 units: 2 into the next lap
      {PathFollower::EndMode::Loop, -5, 30, {6, 1, 0}, 1},       // -3: wraps round to 7 along
      {PathFollower::EndMode::PingPong, 5, 120, {6, 2, 0}, -1},  // 12: turned at the end, 8 along
      {PathFollower::EndMode::PingPong, 5, 220, {2, 0, 0}, 1},   // 22: turned twice, 2 along
      {PathFollower::EndMode::PingPong, -5, 30, {3, 0, 0}, -1},  // -3 off the start: 3 along
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " speed " << c.speed);
    SceneObject* o = host.scene().CreateObject("Case rider");
    auto* f = o->AddComponent<PathFollower>();
    f->path = path;
    f->endMode = c.mode;
    f->speed = c.speed;
    Frames(c.frames);
    ExpectNear(o->transform().position(), c.expected);
    EXPECT_EQ(f->heading(), c.heading);
    host.scene().Destroy(*o);
  }
}

TEST_F(PathFollowerTest, OneLongStepEndsWhereManyShortOnesDo) {
  SceneObject* o = host.scene().CreateObject("Jumper");
  auto* jumper = o->AddComponent<PathFollower>();
  jumper->path = path;
  jumper->endMode = PathFollower::EndMode::PingPong;
  follower->endMode = PathFollower::EndMode::PingPong;
  follower->speed = 5;
  Frames(130);  // 13 units: to the end and 3 back
  EXPECT_NEAR(follower->distance, 7, 1e-3f);

  jumper->Advance(13);
  EXPECT_NEAR(jumper->distance, follower->distance, 1e-3f);
  EXPECT_EQ(jumper->heading(), follower->heading());
  ExpectNear(o->transform().position(), At());
}

TEST_F(PathFollowerTest, ADisabledFollowerOrPathLeavesTheObjectWhereItIs) {
  follower->speed = 5;
  Frames(10);
  Vec3 before = At();
  follower->SetEnabled(false);
  Frames(10);
  ExpectNear(At(), before);
  follower->SetEnabled(true);
  path->SetEnabled(false);
  Frames(10);
  ExpectNear(At(), before);
  path->SetEnabled(true);
  Frames(10);
  EXPECT_GT(At().x, before.x + 0.9f);
}

TEST_F(PathFollowerTest, ThePathIsDrawnInItsObjectsSpace) {
  path->transform().SetPosition({10, 5, 0});
  path->transform().SetEulerAngles({0, 0, 90});
  follower->speed = 5;
  Frames(20);  // 2 units along the first leg, which now runs up
  ExpectNear(At(), {10, 7, 0});
  EXPECT_NEAR(path->Length(), 10, 1e-3f);
}

TEST_F(PathFollowerTest, ASmoothPathPassesThroughEveryPointAndAClosedOneJoinsTheEnds) {
  path->smooth = true;
  float straight = 10;
  EXPECT_GT(path->Length(), 9.0f);  // the curve cuts the corner a little, but not much
  EXPECT_LT(path->Length(), straight + 1.0f);
  ExpectNear(path->PointAt(0), {0, 0, 0});
  ExpectNear(path->PointAt(path->Length()), {6, 4, 0});
  // The corner point lies on the curve: some sample comes within a hair of it.
  float nearest = 1e9f;
  for (float d = 0; d <= path->Length(); d += 0.01f) nearest = std::min(nearest, Distance(path->PointAt(d), {6, 0, 0}));
  EXPECT_LT(nearest, 0.02f);

  path->smooth = false;
  path->closed = true;
  EXPECT_NEAR(path->Length(), 10 + Distance(Vec3{6, 4, 0}, Vec3{0, 0, 0}), 1e-3f);
  ExpectNear(path->PointAt(path->Length()), {0, 0, 0});
}

TEST_F(PathFollowerTest, APathOfOnePointOrNoneHoldsTheFollowerStill) {
  path->points = {{3, 3, 0}};
  follower->speed = 5;
  Frames(5);
  ExpectNear(At(), {3, 3, 0});
  path->points.clear();
  Frames(5);
  EXPECT_EQ(path->Length(), 0);
  ExpectNear(At(), path->transform().position());
}

}  // namespace
}  // namespace host::test
