/*
 * Draws one frame of the scene: stamps tell which renderers changed, sorting fixes the order, and
 * the still ones at its start come from a cached layer while the rest are drawn over it.
 * Everything goes through the batch, which must be flushed before pictures are freed on the
 * painter directly. Layer and art pictures belong to the current painter, so a change of painter
 * drops their ids.
 */
#include "host/render/draw_system.h"

#include <algorithm>
#include <climits>

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/render/camera.h"
#include "host/render/enabled_list.h"
#include "host/render/painter.h"

namespace host {

void WorldDrawSystem::SetPainter(Painter* painter) {
  // Detaching first sends waiting triangles to the old painter, while the picture ids they carry
  // still mean something to it.
  batch_.SetTarget(nullptr);
  ForgetPictures();
  painter_ = painter;
  batch_.SetTarget(painter);
}

void WorldDrawSystem::ForgetPictures() {
  pictures_.Forget();
  layer_ = 0;
  layerItems_.clear();
}

void WorldDrawSystem::SetCaching(bool on) {
  if (on == caching_) return;
  caching_ = on;
  if (!painter_) return;
  batch_.Flush();
  if (layer_) painter_->FreePicture(layer_);
  layer_ = 0;
  layerItems_.clear();
}

void WorldDrawSystem::Draw() {
  if (!painter_) return;
  stats_ = Stats{};
  Camera* camera = Camera::MainOf(host_);
  if (!camera) {
    batch_.Clear(Color{0, 0, 0, 1});
    batch_.Flush();
    return;
  }

  items_.clear();
  for (Renderer* r : EnabledList<Renderer>::Of(host_)) {
    std::uint64_t stamp = r->DrawStamp();
    // A stamp of 0 never counts as still. With 30 settle frames, a renderer is ready for the layer
    // once its stamp has matched the previous frame's 30 times in a row.
    if (stamp == 0 || stamp != r->lastStamp_) {
      r->lastStamp_ = stamp;
      r->stillFrames_ = 0;
    } else if (r->stillFrames_ < INT_MAX) {
      ++r->stillFrames_;
    }
    items_.push_back({r, camera->WorldToScreenPoint(r->transform().position()).z, r->object().serial()});
  }
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.r->order != b.r->order) return a.r->order < b.r->order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.serial < b.serial;
  });

  DrawContext ctx{batch_, *camera, caching_ ? &pictures_ : nullptr, &scratch_};
  std::size_t first = DrawLayer(ctx, *camera);
  for (std::size_t i = first; i < items_.size(); ++i) items_[i].r->Draw(ctx);
  batch_.Flush();
  // Comes after the flush because it frees pictures on the painter itself, past the batch, and
  // waiting triangles could still need them.
  if (caching_) pictures_.EndFrame(*painter_);
  stats_.drawn = items_.size();
  stats_.inLayer = first;
  stats_.pictures = pictures_.count();
  stats_.picturesMade = pictures_.made();
}

std::size_t WorldDrawSystem::DrawLayer(const DrawContext& ctx, const Camera& camera) {
  std::size_t n = 0;
  // Only an unbroken run from the start can go into the layer, since it lies beneath all that is
  // drawn later. If the fourth of ten items changes, n is 3 and the other seven are drawn
  // directly.
  if (caching_)
    while (n < items_.size() && items_[n].r->lastStamp_ != 0 && items_[n].r->stillFrames_ >= settleFrames_) ++n;
  if (n == 0) {
    batch_.Clear(camera.backgroundColor);
    return 0;
  }
  View view{camera.transform().position(), camera.transform().rotation(), camera.focalLength, camera.nearClip,
            painter_->Size(), painter_->PixelScale(), camera.backgroundColor};
  bool same = layer_ && view == layerView_ && layerItems_.size() == n;
  // Compares serials and stamps in order, so a renderer that joined, left, changed or swapped
  // places forces a redraw.
  for (std::size_t i = 0; same && i < n; ++i)
    same = layerItems_[i].first == items_[i].serial && layerItems_[i].second == items_[i].r->lastStamp_;
  if (!same) {
    // A layer is always drawn when made, so layerView_ tells the size it was made for.
    if (layer_ && (layerView_.screen != view.screen || layerView_.pixelScale != view.pixelScale)) {
      painter_->FreePicture(layer_);
      layer_ = 0;
    }
    if (!layer_) layer_ = painter_->NewLayer();
    // Without a layer, returning 0 makes Draw paint every item directly on the cleared screen.
    if (!layer_) {
      batch_.Clear(camera.backgroundColor);
      return 0;
    }
    batch_.DrawInto(layer_);
    batch_.Clear(camera.backgroundColor);
    for (std::size_t i = 0; i < n; ++i) items_[i].r->Draw(ctx);
    // Back to the screen before the quad is drawn, or the layer would be painted into itself.
    batch_.DrawInto(0);
    layerView_ = view;
    layerItems_.clear();
    for (std::size_t i = 0; i < n; ++i) layerItems_.push_back({items_[i].serial, items_[i].r->lastStamp_});
    stats_.layerRedrawn = true;
  }
  // The clear leaves the bars of a letterboxed window black; the layer covers the rest.
  batch_.Clear(camera.backgroundColor);
  PaintPictureQuad(batch_, {0, 0}, view.screen, Color{}, layer_);
  return n;
}

}  // namespace host
