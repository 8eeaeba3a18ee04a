/*
 * Checks that a camera's projection and its inverses agree, and which camera counts as the main
 * one. The fixture installs a headless 1280 x 720 presentation and one tagged camera at (2, -1,
 * -10), which both tests use.
 */
#include "host/render/camera.h"

#include <gtest/gtest.h>

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/setup/install_presentation.h"

namespace host {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    presentation = InstallPresentation(host, DisplayOptions::Headless(1280, 720));
    SceneObject* o = host.scene().CreateObject("Main Camera");
    o->tag = "MainCamera";
    o->transform().SetPosition({2, -1, -10});
    camera = o->AddComponent<Camera>();
  }
  Host host;
  // Declared after the host, so it is destroyed before the host it was installed into.
  std::unique_ptr<Presentation> presentation;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
  // 50 mm on a 36 mm wide sensor: 1280 x 50 / 36 pixels per unit of offset per unit of depth.
  Vec3 s = camera->WorldToScreenPoint({3, -1, 0});
  // The point is 1 unit right of the camera at depth 10, so it lands 1777.8 / 10 = 177.8 pixels
  // right of the centre at 640.
  EXPECT_NEAR(s.x, 640 + 1280.0f * 50 / 36 / 10, 1e-3f);
  EXPECT_NEAR(s.y, 360, 1e-3f);
  EXPECT_NEAR(s.z, 10, 1e-5f);

  for (Vec3 w : {Vec3{2, -1, 0}, Vec3{-3.5f, 2.25f, 0}, Vec3{8, 4, 0}, Vec3{1, 1, 2.5f}}) {
    Vec3 screen = camera->WorldToScreenPoint(w);
    // ScreenToWorld takes the world z to land on, while ScreenToWorldPoint below takes the depth
    // that the projection left in screen.z.
    Vec3 back = camera->ScreenToWorld({screen.x, screen.y}, w.z);
    EXPECT_NEAR(back.x, w.x, 1e-4f);
    EXPECT_NEAR(back.y, w.y, 1e-4f);
    EXPECT_NEAR(back.z, w.z, 1e-5f);
    Vec3 byDepth = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(Distance(byDepth, w), 0, 1e-4f);
  }

  // A longer lens sees less: the same point moves away from the centre.
  camera->focalLength = 100;
  EXPECT_NEAR(camera->WorldToScreenPoint({3, -1, 0}).x, 640 + 2 * 177.7778f, 1e-2f);
}

TEST_F(CameraTest, MainIsTheFirstTaggedCameraElseTheFirst) {
  auto* plain = host.scene().CreateObject("Other")->AddComponent<Camera>();
  auto* second = host.scene().CreateObject("Second")->AddComponent<Camera>();
  second->object().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), camera);
  // Each step takes away the current winner; the untagged camera is found only once both tagged
  // ones are off.
  camera->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->object().SetActive(false);
  EXPECT_EQ(Camera::main(), plain);
  plain->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace host
