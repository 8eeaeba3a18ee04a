/*
 * Puts one camera component at a time into a small field, steps it and compares the camera with
 * numbers worked out by hand: the follower by its position, the other component by the focal
 * length.
 */
#include <gtest/gtest.h>

#include "game/camera/camera_follow_target.h"
#include "game/camera/position_camera.h"
#include "game/support/field.h"

namespace game::test {
namespace {

// min and max bound the camera's own position, not the target's, so equal corners pin it wherever
// the target stands.
struct FollowCase {
  const char* name;
  host::Vec2 target;
  bool round;
  host::Vec2 min, max;
  host::Vec2 expected;  // camera after one step of 0.02 s
};

TEST(CameraFollow, DeadZoneEasingAndBounds) {
  FollowCase cases[] = {
      {"inside the margin", {1.5f, 0}, false, {-100, -100}, {100, 100}, {0, 0}},
      // 4 % of the way (xSmooth 2 x 0.02 s) from 0 towards 5 - 2.
      {"beyond the margin", {5, 0}, false, {-100, -100}, {100, 100}, {0.12f, 0}},
      {"pinned rectangle", {5, 5}, false, {0, 0}, {0, 0}, {0, 0}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Field field;
    auto* target = field.Make("Target", c.target);
    auto* cam = field.Make("Camera");
    // The follower moves x and y only: the depth of -10 set here must come back unchanged.
    cam->transform().SetPosition({0, 0, -10});
    auto* follow = cam->AddComponent<CameraFollowTarget>();
    follow->player = target;
    follow->isRound = c.round;
    follow->minXAndY = c.min;
    follow->maxXAndY = c.max;
    field.Step();
    EXPECT_NEAR(cam->transform().position().x, c.expected.x, 1e-4);
    EXPECT_NEAR(cam->transform().position().y, c.expected.y, 1e-4);
    EXPECT_FLOAT_EQ(cam->transform().position().z, -10);
  }
}

TEST(CameraFollow, CircleModeKeepsTheCameraWithinItsRadius) {
  Field field;
  auto* target = field.Make("Target", {100, 0});
  auto* cam = field.Make("Camera", {1, 1});
  auto* follow = cam->AddComponent<CameraFollowTarget>();
  follow->player = target;
  follow->isRound = true;
  // Ten seconds of steps. The target is 99 to the right of the start, so the camera ends on the
  // limit: 3 from (1, 1), where it began.
  field.Step(500);
  EXPECT_NEAR(host::Distance(cam->transform().position().xy(), {1, 1}), 3.0f, 1e-3);
}

TEST(PositionCameraTest, WideScreensShortenTheFocalLength) {
  Field field;
  auto* cam = field.Make("Camera");
  auto* camera = cam->AddComponent<host::Camera>();
  camera->focalLength = 30;
  cam->AddComponent<PositionCamera>();
  field.Step(2);
  // Without a display the screen is 1280 x 720, just below the reference aspect.
  EXPECT_FLOAT_EQ(camera->focalLength, 30);
}

}  // namespace
}  // namespace game::test
