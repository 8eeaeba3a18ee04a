// The offscreen back end draws a small scene into a PNG.
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/render/camera.h"
#include "host/content/content_root.h"
#include "host/render/line_renderer.h"
#include "host/render/png_file.h"
#include "host/render/sprite_renderer.h"
#include "host/render/vector_art.h"
#include "host/services/test_folder.h"
#include "host/setup/install_presentation.h"
#include "host/ui/canvas.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"

namespace host {
namespace {

// Alpha is left out of the comparison. The tolerance of 0.02 is about five steps of an 8-bit
// channel, so rounding passes: 0.5 stored as 128 reads back as 0.502.
bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

TEST(Screenshot, OffscreenDrawsSpritesInOrderAndText) {
  test::TempFolder temp;
  // The circle names no fill, so the sprite's own colour is what the pixel checks look for.
  test::WriteText(temp.root() / "art" / "dot.json", R"({"shapes": [{"type": "circle", "radius": 1}]})");
  std::string savedRoot = ContentRoot();
  SetContentRoot(temp.root().string());
  ClearVectorArtCache();
  // Starts the log empty, so that the check for an empty log at the end counts only what this test
  // causes.
  Log::Clear();

  const int w = 320, h = 180;
  // The path lies in the temporary folder, which outlives the host's block below, so the picture
  // can still be read once host and presentation are gone.
  std::string png = (temp.root() / "shots" / "frame.png").string();
  {
    Host host;
    auto p = InstallPresentation(host, DisplayOptions::Offscreen(w, h));
    ASSERT_TRUE(p);
    SceneObject* cam = host.scene().CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = {0, 0.5f, 0, 1};

    // 7.2 units across at z = 0: 44.4 pixels per unit. A small blue dot over a big red one
    // that is nearer the camera but has a lower order.
    auto* dot = host.scene().CreateObject("Dot")->AddComponent<SpriteRenderer>();
    dot->sprite = "art/dot.json";
    dot->color = {0.2f, 0.6f, 0.9f, 1};
    dot->order = 1;
    // Created after the dot and nearer the camera, so neither creation order nor depth would put
    // the dot on top; only its order does.
    SceneObject* bigObject = host.scene().CreateObject("Big");
    bigObject->transform().SetPosition({0, 0, -1});
    bigObject->transform().SetLocalScale({2, 2, 1});
    auto* big = bigObject->AddComponent<SpriteRenderer>();
    big->sprite = "art/dot.json";
    big->color = {0.9f, 0.1f, 0.1f, 1};

    // White text in the canvas's upper-left corner.
    SceneObject* canvas = host.scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* label = host.scene().CreateObject("Label", canvas);
    auto* r = label->AddComponent<UiRect>();
    // Anchors and pivot share one point, so the rect has exactly the size in sizeDelta and hangs
    // from the canvas's upper-left corner.
    r->anchorMin = r->anchorMax = r->pivot = {0, 1};
    r->sizeDelta = {600, 300};
    auto* text = label->AddComponent<Text>();
    text->text = "Hi";
    text->fontSize = 200;
    text->color = {1, 1, 1, 1};

    host.Frame(1.0f / 60);
    p->Present();
    ASSERT_TRUE(p->WriteScreenshot(png));
  }
  SetContentRoot(savedRoot);
  // The message is evaluated only when the check fails, so Lines()[0] is never read from an empty
  // log.
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0];

  auto pic = ReadPng(png);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width, w);
  EXPECT_EQ(pic->height, h);
  EXPECT_TRUE(Near(pic->At(w / 2, h / 2), {0.2f, 0.6f, 0.9f, 1})) << "the higher order is on top";
  // The dot's radius is 44 pixels and the big one's at least 88, so 60 pixels from the centre only
  // red shows.
  EXPECT_TRUE(Near(pic->At(w / 2 + 60, h / 2), {0.9f, 0.1f, 0.1f, 1}));
  EXPECT_TRUE(Near(pic->At(w - 5, h - 5), {0, 0.5f, 0, 1}));
  // Rows count from the top. Blended glyph edges are not Near white, so only solid pixels add to
  // the count.
  int white = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) white += Near(pic->At(x, y), {1, 1, 1, 1});
  EXPECT_GT(white, 100) << "the text shows in the upper-left corner";
}

}  // namespace
}  // namespace host
