#pragma once
// Draws the world through the main camera: clears to its background, then every enabled
// renderer on an active object by `order`, then farther first, then creation order.
// Without a painter (headless) it draws nothing.
//
// What stays still is drawn once: vector art goes through pictures made at the size it shows
// (ArtPictures), and the renderers at the start of the drawing order that have not changed
// for `settleFrames` frames (the grass, tufts and fences of a level) are drawn into one
// layer, made again only when the camera moves or one of them changes, and copied to the
// screen each frame. Consecutive draws of one picture go out as one geometry call.
#include <cstdint>
#include <vector>

#include "host/core/math.h"
#include "host/core/system.h"
#include "host/render/art_pictures.h"
#include "host/render/batching_painter.h"
#include "host/render/renderer.h"

namespace host {

class Camera;
class Host;
class Painter;

class WorldDrawSystem : public HostSystem {
 public:
  struct Stats {
    std::size_t drawn = 0;        // renderers drawn this frame, the layer's included
    std::size_t inLayer = 0;      // of which copied from the layer
    bool layerRedrawn = false;
    std::size_t pictures = 0;     // art pictures kept
    std::uint64_t picturesMade = 0;
  };

  explicit WorldDrawSystem(Host& host) : host_(host) {}
  // The painter owns the pictures made for it: a new one (or none) makes them all anew.
  void SetPainter(Painter* painter);
  Painter* painter() const { return painter_; }
  // Off: every renderer draws all its triangles every frame, as a check on the caching.
  void SetCaching(bool on);
  bool caching() const { return caching_; }
  void SetSettleFrames(int frames) { settleFrames_ = frames; }
  const Stats& stats() const { return stats_; }
  void Draw() override;

 private:
  struct Item {
    Renderer* r;
    float depth;
    std::uint64_t serial;
  };
  // What the layer was drawn for.
  struct View {
    Vec3 position;
    Quat rotation;
    float focalLength = 0, nearClip = 0;
    Vec2 screen;
    float pixelScale = 0;
    Color background;
    bool operator==(const View&) const = default;
  };
  // Draws the layer's renderers (the still ones at the start of items_) into the layer when
  // needed and puts it on the screen; returns how many it holds (0: no layer this frame,
  // the screen was cleared instead).
  std::size_t DrawLayer(const DrawContext& ctx, const Camera& camera);
  void ForgetPictures();

  Host& host_;
  Painter* painter_ = nullptr;
  BatchingPainter batch_;
  ArtPictures pictures_;
  DrawScratch scratch_;
  std::vector<Item> items_;
  bool caching_ = true;
  int settleFrames_ = 30;
  PictureId layer_ = 0;
  View layerView_;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> layerItems_;  // serial, stamp
  Stats stats_;
};

}  // namespace host
