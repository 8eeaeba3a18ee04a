/*
 * Keeps one white picture per width, height and radius, painted on first request. RoundedBox
 * stamps each use with the frame counter that EndFrame advances, so EndFrame must run once per
 * frame, after drawing.
 */
#include "host/ui/shape_pictures.h"

namespace host {

namespace {
constexpr std::uint64_t kKeepFrames = 120;
constexpr long kLargestPicture = 2048L * 2048L;  // pixels
}  // namespace

PictureId ShapePictures::RoundedBox(Painter& painter, int w, int h, int radius) {
  if (w <= 0 || h <= 0 || static_cast<long>(w) * h > kLargestPicture) return 0;
  Key key{w, h, radius};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    mesh_.Clear();
    AddRoundedBox(mesh_, {0, 0}, {static_cast<float>(w), static_cast<float>(h)}, static_cast<float>(radius), Color{});
    PictureId p = painter.PaintPicture(w, h, mesh_.vertices, mesh_.indices);
    // A failure is not stored, so the next request tries again.
    if (!p) return 0;
    it = entries_.emplace(key, Entry{p, frame_}).first;
  }
  it->second.lastShown = frame_;
  return it->second.picture;
}

void ShapePictures::EndFrame(Painter& painter) {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // A picture last shown in frame 10 is freed when the counter reaches 131.
    if (it->second.lastShown + kKeepFrames < frame_) {
      painter.FreePicture(it->second.picture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace host
