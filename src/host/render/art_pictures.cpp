#include "host/render/art_pictures.h"

#include <algorithm>
#include <cmath>

#include "host/render/renderer.h"
#include "host/render/vector_art.h"

namespace host {

namespace {
constexpr int kPad = 1;                 // transparent pixels round the art
constexpr int kLargestSide = 4096;      // larger art is drawn as triangles
constexpr float kCornerStep = 1.0f;     // pixels; the step of the key's matrix at the art's far corner
constexpr std::uint64_t kKeepFrames = 600;
constexpr std::size_t kPixelBudget = std::size_t{32} << 20;  // about 128 MB of pictures

std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::lround(Clamp01(v) * 255)); }
}  // namespace

std::size_t ArtPictures::KeyHash::operator()(const Key& k) const {
  std::uint64_t h = k.art * 0x9E3779B97F4A7C15ull ^ k.tint;
  for (int v : k.m) h = (h ^ static_cast<std::uint32_t>(v)) * 0x100000001B3ull;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

bool ArtPictures::Show(Painter& painter, const VectorArt& art, Vec2 origin, Vec2 ax, Vec2 ay, Color tint,
                       Shown& out) {
  const Vec2 corners[4] = {art.min, {art.max.x, art.min.y}, art.max, {art.min.x, art.max.y}};
  float reach = 0;  // art units from the origin to the farthest corner
  for (Vec2 c : corners) reach = std::max(reach, c.Length());
  if (reach <= 0) return false;
  // A step of the key moves the far corner by a pixel: a picture serves sprites whose far
  // corner is within half a pixel of where it drew it.
  float step = kCornerStep / reach;
  Key key{art.serial,
          {static_cast<int>(std::lround(ax.x / step)), static_cast<int>(std::lround(ax.y / step)),
           static_cast<int>(std::lround(ay.x / step)), static_cast<int>(std::lround(ay.y / step))},
          0};
  bool bake = art.layered && tint.a < 1 - 0.5f / 255;
  if (bake) key.tint = (Byte(tint.r) << 24 | Byte(tint.g) << 16 | Byte(tint.b) << 8 | Byte(tint.a)) + 1;

  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // Made at this sprite's exact size and sub-pixel place, so that it matches it exactly;
    // sprites that share it are off by at most half a pixel.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : corners) {
      Vec2 q = ax * c.x + ay * c.y;
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    Entry e;
    Vec2 least{kPad - lo.x, kPad - lo.y};
    e.offset = {origin.x - std::floor(origin.x - least.x), origin.y - std::floor(origin.y - least.y)};
    e.w = static_cast<int>(std::ceil(hi.x - lo.x)) + 2 * kPad + 1;
    e.h = static_cast<int>(std::ceil(hi.y - lo.y)) + 2 * kPad + 1;
    if (e.w > kLargestSide || e.h > kLargestSide) {
      entries_.emplace(key, e);  // remembered as "too large", picture 0
    } else {
      art_.Clear();
      TessellateArt(art, std::max(ax.Length(), ay.Length()), art_);
      placed_.Clear();
      for (const PaintVertex& v : art_.vertices)
        placed_.Add(e.offset + ax * v.position.x + ay * v.position.y, bake ? Multiply(v.color, tint) : v.color);
      placed_.indices = art_.indices;
      e.picture = painter.PaintPicture(e.w, e.h, placed_.vertices, placed_.indices);
      if (e.picture) {
        ++made_;
        pixels_ += static_cast<std::size_t>(e.w) * static_cast<std::size_t>(e.h);
      }
      entries_.emplace(key, e);
    }
    it = entries_.find(key);
  }
  Entry& e = it->second;
  e.lastShown = frame_;
  if (!e.picture) return false;
  out.picture = e.picture;
  out.corner = {std::round(origin.x - e.offset.x), std::round(origin.y - e.offset.y)};
  out.size = {static_cast<float>(e.w), static_cast<float>(e.h)};
  out.tinted = bake;
  return true;
}

void ArtPictures::EndFrame(Painter& painter) {
  ++frame_;
  bool crowded = pixels_ > kPixelBudget;
  if (!crowded && frame_ % 60 != 0) return;
  // Over the budget, everything not shown in this frame goes.
  std::uint64_t keep = crowded ? 1 : kKeepFrames;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.lastShown + keep < frame_) {
      if (it->second.picture) {
        painter.FreePicture(it->second.picture);
        pixels_ -= static_cast<std::size_t>(it->second.w) * static_cast<std::size_t>(it->second.h);
      }
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void ArtPictures::Forget() {
  entries_.clear();
  pixels_ = 0;
}

}  // namespace host
