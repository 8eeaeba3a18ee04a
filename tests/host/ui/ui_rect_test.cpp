#include "host/ui/ui_rect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/transform.h"
#include "host/ui/ui_fixture.h"

namespace host {
namespace {

using test::UiFixture;

// Compares just x and y, so it takes a Vec2 or a Vec3; the tolerance absorbs rounding from the
// scale 2/3.
MATCHER_P2(NearVec, x, y, "") { return std::fabs(arg.x - x) < 1e-3f && std::fabs(arg.y - y) < 1e-3f; }

TEST(CanvasScale, FollowsTheScreenFromTheReferenceResolution) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {
      {1920, 1080, 0, 1},      {1280, 720, 0, 2.0f / 3},  {1280, 720, 1, 2.0f / 3},
      {2400, 1080, 1, 1},      {3840, 1080, 0, 1},        {1920, 1440, 1, 1},
      // Matching one side alone would push the reference rectangle off the other.
      {2400, 1080, 0, 1},      {2400, 1080, 0.5f, 1},     {800, 600, 0.5f, 800.0f / 1920}, {390, 844, 0.5f, 390.0f / 1920},
  };
  for (const Case& c : cases) {
    Host host;
    auto p = InstallPresentation(host, DisplayOptions::Headless(c.w, c.h));
    auto* canvas = host.scene().CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    EXPECT_NEAR(canvas->size().x * canvas->scaleFactor(), c.w, 1e-2f);
  }
}

TEST_F(UiFixture, AnchorsAndPivotPlaceRectanglesInScreenPixels) {
  // Screen 1280 x 720, reference 1920 x 1080: 2/3 of a pixel per canvas unit.
  // A panel stretched over the right half with a 30-unit margin, and a button in its
  // top-right corner with its pivot at its own top-right corner.
  UiRect* panel = Rect("Panel", nullptr, {0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-60, -60});
  UiRect* button = Rect("Button", &panel->object(), {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100});

  // The anchors span 960 x 1080 units, and the sizeDelta of -60 makes that 900 x 1020.
  EXPECT_THAT(panel->size(), NearVec(900, 1020));
  auto pc = panel->WorldCorners();
  EXPECT_THAT(pc[0], NearVec(660, 20));   // (960 + 30) x 2/3, 30 x 2/3
  EXPECT_THAT(pc[2], NearVec(1260, 700));

  auto bc = button->WorldCorners();
  EXPECT_THAT(bc[2], NearVec(1260 - 10 * 2.0f / 3, 700 - 20 * 2.0f / 3));
  EXPECT_THAT(bc[0], NearVec(1260 - 210 * 2.0f / 3, 700 - 120 * 2.0f / 3));
  EXPECT_THAT(button->transform().position(), NearVec(bc[2].x, bc[2].y)) << "the pivot is the object's position";
  EXPECT_TRUE(button->ContainsScreenPoint({1200, 660}));
  // Inside the panel, but in the gap between its corner and the button's, which is at about (1253,
  // 687).
  EXPECT_FALSE(button->ContainsScreenPoint({1259, 699}));
  EXPECT_THAT(button->ScreenPointToLocal(bc[0].xy()), NearVec(-200, -100));
}

TEST_F(UiFixture, TransformAndAnchoredPositionFollowEachOther) {
  UiRect* ring = Rect("Ring", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {300, 200}, {200, 200});
  EXPECT_THAT(ring->transform().position(), NearVec(200, 133.333f));

  ring->transform().SetPosition({400, 100, 0});  // in screen pixels
  EXPECT_THAT(ring->anchoredPosition(), NearVec(600, 150));

  ring->SetAnchoredPosition({30, 60});
  EXPECT_THAT(ring->transform().position(), NearVec(20, 40));

  // A flattened scale (as the joystick gives its ring) still hit-tests by its corners.
  ring->transform().SetLocalScale({0.5f, 0.5f, 0});
  // 200 units x 0.5 x 2/3 is about 67 pixels, so the ring reaches 33 from its centre: 30 is
  // inside, 40 outside.
  EXPECT_TRUE(ring->ContainsScreenPoint({20 + 30, 40}));
  EXPECT_FALSE(ring->ContainsScreenPoint({20 + 40, 40}));
}

TEST_F(UiFixture, ChildrenKeepTheirAnchoredPositionWhenTheParentResizes) {
  UiRect* strip = Rect("Strip", nullptr, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {400, 100});
  // End hangs on the strip's right edge, and the strip's pivot is at its left, so local x goes
  // from 400 - 10 = 390 to 600 - 10 = 590.
  UiRect* end = Rect("End", &strip->object(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {50, 50});
  Vec3 before = end->transform().localPosition();

  strip->sizeDelta = {600, 100};
  Frame();
  EXPECT_THAT(end->anchoredPosition(), NearVec(-10, 0));
  EXPECT_THAT(end->transform().localPosition(), NearVec(before.x + 200, before.y));
}

}  // namespace
}  // namespace host
