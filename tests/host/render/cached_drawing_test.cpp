// Art drawn through cached pictures and the still-background layer looks like art drawn as
// triangles every frame, and the caches follow what changes.
#include <gtest/gtest.h>

#include <cmath>

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/render/camera.h"
#include "host/content/content_root.h"
#include "host/render/draw_system.h"
#include "host/render/png_file.h"
#include "host/render/presentation.h"
#include "host/render/sprite_renderer.h"
#include "host/render/vector_art.h"
#include "host/services/test_folder.h"
#include "host/setup/install_presentation.h"

namespace host {
namespace {

constexpr int kW = 320, kH = 180;

// A sheep-like picture: overlapping shapes, an outline, a bent stroke.
constexpr const char* kBlob = R"({"shapes": [
  {"type": "ellipse", "radii": [0.5, 0.35], "fill": "#F0E8D8", "outline": "#403020", "outlineWidth": 0.06},
  {"type": "circle", "radius": 0.2, "offset": [0.45, 0], "fill": "#302820"},
  {"type": "stroke", "points": [[-0.5, 0], [-0.7, 0.15], [-0.8, 0]], "width": 0.05, "fill": "#302820"}]})";
constexpr const char* kBox = R"({"shapes": [{"type": "box", "size": [1, 1], "fill": "#8B5A2B"}]})";
constexpr const char* kWhite = R"({"shapes": [{"type": "box", "size": [1, 1]}]})";

class CachedDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteText(temp_.root() / "art" / "blob.json", kBlob);
    test::WriteText(temp_.root() / "art" / "box.json", kBox);
    test::WriteText(temp_.root() / "art" / "white.json", kWhite);
    savedRoot_ = ContentRoot();
    SetContentRoot(temp_.root().string());
    ClearVectorArtCache();
    Log::Clear();
    presentation_ = InstallPresentation(host_, DisplayOptions::Offscreen(kW, kH));
    ASSERT_TRUE(presentation_);
    draw_ = host_.Get<WorldDrawSystem>();
    draw_->SetSettleFrames(2);
    camera_ = host_.scene().CreateObject("Main Camera");
    camera_->tag = "MainCamera";
    camera_->transform().SetPosition({0, 0, -10});
    camera_->AddComponent<Camera>()->backgroundColor = {0.2f, 0.5f, 0.2f, 1};
  }
  void TearDown() override {
    presentation_.reset();
    SetContentRoot(savedRoot_);
    EXPECT_TRUE(Log::Lines().empty()) << Log::Lines()[0];
  }

  SpriteRenderer* Sprite(const char* art, Vec3 at, float degrees, Vec3 scale, int order = 10) {
    SceneObject* o = host_.scene().CreateObject(art);
    o->transform().SetPosition(at);
    o->transform().SetLocalEulerAngles({0, 0, degrees});
    o->transform().SetLocalScale(scale);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = std::string("art/") + art + ".json";
    s->order = order;
    return s;
  }
  RgbaPicture Shot(int frames) {
    for (int i = 0; i < frames; ++i) {
      host_.Frame(1.0f / 60);
      presentation_->Present();
    }
    std::string png = (temp_.root() / ("shot" + std::to_string(shots_++) + ".png")).string();
    EXPECT_TRUE(presentation_->WriteScreenshot(png));
    auto pic = ReadPng(png);
    return pic ? *pic : RgbaPicture{};
  }
  // Pixels whose colour is off by more than a sixth in some channel.
  static int Differing(const RgbaPicture& a, const RgbaPicture& b) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a.rgba[i + c] - b.rgba[i + c]));
      n += d > 40;
    }
    return n;
  }

  test::TempFolder temp_;
  std::string savedRoot_;
  Host host_;
  std::unique_ptr<Presentation> presentation_;
  WorldDrawSystem* draw_ = nullptr;
  SceneObject* camera_ = nullptr;
  int shots_ = 0;
};

TEST_F(CachedDrawing, MatchesTheTrianglesWithinAnEdgePixel) {
  // A still background (the layer) under sprites turned, flipped, stretched, see-through.
  Sprite("box", {0, 0, 1}, 0, {8, 5, 1}, -100);
  Sprite("box", {-2.5f, 1.2f, 0.5f}, 30, {0.6f, 0.3f, 1}, -90);
  Sprite("blob", {-2, -1, 0}, 0, {1, 1, 1});
  Sprite("blob", {-0.6f, -1, 0}, 37, {1, 1, 1});
  Sprite("blob", {0.8f, -1, 0}, 200, {1.3f, 0.8f, 1})->flipX = true;
  Sprite("blob", {2.2f, -1, 0}, -75, {0.5f, 0.5f, 1});
  SpriteRenderer* ghost = Sprite("blob", {0, 1, 0}, 10, {1.5f, 1.5f, 1});
  ghost->color = {1, 0.8f, 0.8f, 0.5f};  // see-through over overlapping shapes: drawn into its picture

  RgbaPicture pictures = Shot(1);
  EXPECT_EQ(draw_->stats().inLayer, 0u) << "nothing has stood still yet";
  EXPECT_EQ(draw_->stats().pictures, 7u);
  RgbaPicture layered = Shot(3);
  EXPECT_EQ(draw_->stats().inLayer, 7u) << "all of it stands still";
  draw_->SetCaching(false);
  RgbaPicture direct = Shot(1);
  for (const RgbaPicture* cached : {&pictures, &layered}) {
    ASSERT_EQ(cached->rgba.size(), direct.rgba.size());
    EXPECT_LT(Differing(*cached, direct), kW * kH / 100) << "pixels that differ beyond an edge's worth";
    // Inside the see-through sprite, where its shapes lie over each other, both agree.
    Color a = cached->At(kW / 2 + 10, kH / 2 - 44), b = direct.At(kW / 2 + 10, kH / 2 - 44);
    EXPECT_NEAR(a.r, b.r, 0.03f);
    EXPECT_NEAR(a.g, b.g, 0.03f);
    EXPECT_NEAR(a.b, b.b, 0.03f);
  }
}

TEST_F(CachedDrawing, TheLayerFollowsTheCameraAndWhatChangesInIt) {
  SpriteRenderer* ground = Sprite("white", {0, 0, 0}, 0, {2, 2, 1}, -100);
  Shot(4);
  ASSERT_EQ(draw_->stats().inLayer, 1u);
  Shot(1);
  EXPECT_FALSE(draw_->stats().layerRedrawn) << "nothing moved";

  // A change to a sprite in the layer shows at once (it leaves the layer until it settles).
  ground->color = {0, 0, 1, 1};
  RgbaPicture blue = Shot(1);
  Color c = blue.At(kW / 2, kH / 2);
  EXPECT_LT(c.r, 0.1f);
  EXPECT_GT(c.b, 0.9f);

  // The camera moves: the layer is drawn again and the box moves on screen.
  Shot(4);
  camera_->transform().SetPosition({2, 0, -10});
  RgbaPicture moved = Shot(1);
  EXPECT_TRUE(draw_->stats().layerRedrawn);
  EXPECT_GT(moved.At(kW / 2 - 60, kH / 2).b, 0.9f) << "the box is now left of the centre";
  EXPECT_LT(moved.At(kW / 2 + 30, kH / 2).b, 0.5f) << "and no longer right of it";
}

}  // namespace
}  // namespace host
