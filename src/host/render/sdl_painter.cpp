/*
 * Turns triangles, pictures, text and layers into SDL draw calls, preferring rectangle copies and
 * fills to triangle rasterising where the shapes allow it. Triangles converts its vertices into
 * scratch_, which the quad helpers and SDL_RenderGeometry then read through the caller's indices.
 * Textures sit in pictures_ and callers hold their index; Keep hands freed slots out again. While
 * target_ is set, geometry is scaled here to the layer's pixels; otherwise it stays in screen
 * units and SDL scales it. EndFrame is the clock by which unused solid textures are dropped, so it
 * has to run once per frame.
 */
#include "host/render/sdl_painter.h"

#include <SDL_image.h>

#include <cmath>

#include "host/content/content_uses.h"
#include "host/core/log.h"
#include "host/content/content_root.h"
#include "host/render/png_file.h"

namespace host {

namespace {
// See-through rectangles this large (in pixels) are copied rather than filled.
constexpr int kSolidCopyArea = 256 * 256;

// Rounds to the nearest step instead of cutting off: 0.5 gives 127.5 and so 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }

// SDL blends onto transparency as c * a + 0 * (1 - a): the colours come out multiplied by
// their alpha. Undo that, so that the picture blends like the triangles it was made of.
void Unpremultiply(SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  // The loop reads whole Uint32 pixels and divides by alpha, so other pixel sizes and formats
  // without alpha are left as they are.
  if (f->BytesPerPixel != 4 || !f->Amask) return;
  for (int y = 0; y < s->h; ++y) {
    // Rows are found by pitch, which counts bytes and may be more than w * 4.
    Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x];
      Uint32 a = (p & f->Amask) >> f->Ashift;
      // Alpha 0 would divide by zero and holds no colour to recover; at 255 the multiplied colour
      // is already the plain one.
      if (a == 0 || a == 255) continue;
      auto up = [&](Uint32 mask, Uint8 shift) {
        Uint32 c = (p & mask) >> shift;
        // Adding a / 2 rounds to nearest: colour 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        // The cap stops a colour that was rounded up above its alpha from spilling into the next
        // channel.
        return std::min<Uint32>(255, (c * 255 + a / 2) / a) << shift;
      };
      row[x] = up(f->Rmask, f->Rshift) | up(f->Gmask, f->Gshift) | up(f->Bmask, f->Bshift) | (p & f->Amask);
    }
  }
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height, Uint32 pixelFormat)
    : renderer_(renderer), width_(width), height_(height), format_(pixelFormat), text_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The textures belong to renderer_, which is not owned here, so the painter must be destroyed
// while the renderer still lives. text_ frees its own textures after this body has run.
SdlPainter::~SdlPainter() {
  for (auto& [k, s] : solids_)
    if (s.texture) SDL_DestroyTexture(s.texture);
  for (Pic& p : pictures_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

float SdlPainter::PixelScale() const {
  // A layer keeps the scale it was made with, whatever the renderer's current scale is.
  if (target_) return targetScale_;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  // The smaller axis is the one at which the whole picture fits; a scale that is not positive
  // falls back to 1, as callers multiply by it.
  float s = std::min(sx, sy);
  return s > 0 ? s : 1;
}

void SdlPainter::Clear(Color c) {
  if (!target_) {
    // A window of another shape shows the picture letterboxed: black bars round it.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    float s = PixelScale();
    // Differences under one pixel are rounding, not bars. With a 1280x720 picture at scale 1.5 in
    // a 1920x1200 output the height is 1200 - 1080 = 120 pixels over, so this branch runs.
    if (std::fabs(static_cast<float>(ow) - static_cast<float>(width_) * s) >= 1 ||
        std::fabs(static_cast<float>(oh) - static_cast<float>(height_) * s) >= 1) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      // SDL_RenderClear covers the whole output and ignores the viewport, so it blackens the bars;
      // the picture's own area is then filled over it in screen units.
      SDL_RenderClear(renderer_);
      SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
      SDL_Rect all{0, 0, width_, height_};
      SDL_RenderFillRect(renderer_, &all);
      return;
    }
  }
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
  SDL_RenderClear(renderer_);
}

// The result stays in scratch_ until the next call, and indices given to the quad helpers refer to
// it. The flip comes before the scaling, so `height` is in unscaled units: with height 720 and
// scale 1.5, y = 700 becomes (720 - 700) * 1.5 = 30.
void SdlPainter::ToSdl(std::span<const PaintVertex> vertices, float scale, float height) {
  scratch_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const PaintVertex& v = vertices[i];
    scratch_[i] = SDL_Vertex{SDL_FPoint{v.position.x * scale, (height - v.position.y) * scale},
                             SDL_Color{Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                             SDL_FPoint{v.uv.x, v.uv.y}};
  }
}

void SdlPainter::Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices, PictureId picture) {
  if (vertices.empty() || indices.empty()) return;
  // Into a layer, at its own pixels; onto the screen, SDL scales to the window.
  ToSdl(vertices, target_ ? targetScale_ : 1, static_cast<float>(height_));
  SDL_Texture* texture = TextureOf(picture);
  // CopyQuads takes the whole list or draws nothing, so on false the triangles below can draw
  // everything without doubling a part.
  if (texture && CopyQuads(indices, texture)) return;
  // FillQuads takes a leading run and returns its length; the rest goes on as triangles, which
  // keeps the drawing order.
  if (!texture) indices = indices.subspan(FillQuads(indices));
  if (indices.empty()) return;
  SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

bool SdlPainter::CopySolid(const SDL_Rect& r, SDL_Color c) {
  // Width, height and the four colour bytes have their own bit ranges in the key. The position is
  // left out, so a panel that moves keeps its texture, while one that changes size gets a new one.
  std::uint64_t key = (static_cast<std::uint64_t>(r.w) << 48) ^ (static_cast<std::uint64_t>(r.h) << 32) ^
                      (static_cast<std::uint64_t>(c.r) << 24) ^ (static_cast<std::uint64_t>(c.g) << 16) ^
                      (static_cast<std::uint64_t>(c.b) << 8) ^ c.a;
  auto it = solids_.find(key);
  if (it == solids_.end()) {
    SDL_Texture* t = nullptr;
    if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888)) {
      SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
      t = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
      if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
    // A failed creation is stored too, as a null texture: the attempt is not repeated on each
    // draw, and the caller fills the rectangle instead.
    it = solids_.emplace(key, Solid{t, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture && SDL_RenderCopy(renderer_, it->second.texture, nullptr, &r) == 0;
}

void SdlPainter::EndFrame() {
  text_.EndFrame();
  ++frame_;
  for (auto it = solids_.begin(); it != solids_.end();) {
    // A texture last drawn in frame 10 goes when frame_ reaches 131, since 10 + 120 < 131.
    if (it->second.lastUsed + 120 < frame_) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = solids_.erase(it);
    } else {
      ++it;
    }
  }
}

// Stops at the first six indices that are not such a quad and returns how many came before, a
// multiple of 6. Vertices must already be in scratch_.
std::size_t SdlPainter::FillQuads(std::span<const int> indices) {
  // Panels, bars and the straight parts of rounded boxes come as upright quads (a, b, c),
  // (a, c, d) of one colour: SDL fills rectangles many times faster than it rasterises
  // triangles.
  const int n = static_cast<int>(scratch_.size());
  auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
  SDL_Color drawn{0, 0, 0, 0};
  // Needed because a first quad of transparent black would equal the initial `drawn`, and its draw
  // colour would then not be set.
  bool set = false;
  std::size_t g = 0;
  for (; g + 6 <= indices.size(); g += 6) {
    int a = indices[g], b = indices[g + 1], c = indices[g + 2], d = indices[g + 5];
    // Indices come from the caller, so they are checked against scratch_ before it is read.
    if (indices[g + 3] != a || indices[g + 4] != c || a < 0 || b < 0 || c < 0 || d < 0 || a >= n || b >= n || c >= n ||
        d >= n)
      break;
    const SDL_Vertex &va = scratch_[a], &vb = scratch_[b], &vc = scratch_[c], &vd = scratch_[d];
    // Two corner orders pass: a to b running horizontally, or a to b running vertically.
    bool upright = (va.position.y == vb.position.y && vb.position.x == vc.position.x && vc.position.y == vd.position.y &&
                    vd.position.x == va.position.x) ||
                   (va.position.x == vb.position.x && vb.position.y == vc.position.y && vc.position.x == vd.position.x &&
                    vd.position.y == va.position.y);
    if (!upright || !same(va.color, vb.color) || !same(va.color, vc.color) || !same(va.color, vd.color)) break;
    if (!set || !same(drawn, va.color)) {
      SDL_SetRenderDrawColor(renderer_, va.color.r, va.color.g, va.color.b, va.color.a);
      drawn = va.color;
      set = true;
    }
    // Each edge rounded on its own, as triangles cover the pixels whose centres they hold:
    // quads that meet share the edge, with no seam between them.
    auto edge = [](float v) { return static_cast<int>(std::lround(v)); };
    // Edges at 10.4 and 20.6 become 10 and 21, a width of 11; a neighbour starting at 20.6 also
    // starts at 21.
    int x0 = edge(std::min(va.position.x, vc.position.x)), x1 = edge(std::max(va.position.x, vc.position.x));
    int y0 = edge(std::min(va.position.y, vc.position.y)), y1 = edge(std::max(va.position.y, vc.position.y));
    // A quad that rounds to no width or height draws nothing, but still counts as taken.
    if (x1 <= x0 || y1 <= y0) continue;
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    // Opaque or small rectangles are filled directly; if the copy fails, the fill below draws the
    // rectangle.
    if (va.color.a < 255 && r.w * r.h >= kSolidCopyArea && CopySolid(r, va.color)) continue;
    SDL_RenderFillRect(renderer_, &r);
  }
  return g;
}

bool SdlPainter::CopyQuads(std::span<const int> indices, SDL_Texture* texture) {
  // Sprites and layers come as upright quads (a, b, c), (a, c, d) with one colour: copies of
  // rectangles, which SDL does fastest and exactly, where its triangles would be slow.
  if (indices.size() % 6 != 0) return false;
  int n = static_cast<int>(scratch_.size());
  auto upright = [&](std::size_t g) {
    int a = indices[g], b = indices[g + 1], c = indices[g + 2], d = indices[g + 5];
    if (indices[g + 3] != a || indices[g + 4] != c || a < 0 || b < 0 || c < 0 || d < 0 || a >= n || b >= n ||
        c >= n || d >= n)
      return false;
    const SDL_Vertex &va = scratch_[a], &vb = scratch_[b], &vc = scratch_[c], &vd = scratch_[d];
    auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    // The two products ask that texture and position run the same way on both axes. Mirrored quads
    // fail this, as the plain copy below does not flip, and so do quads of zero size.
    return va.position.y == vb.position.y && vb.position.x == vc.position.x && vc.position.y == vd.position.y &&
           vd.position.x == va.position.x && va.tex_coord.y == vb.tex_coord.y && vb.tex_coord.x == vc.tex_coord.x &&
           vc.tex_coord.y == vd.tex_coord.y && vd.tex_coord.x == va.tex_coord.x &&
           (vc.position.x - va.position.x) * (vc.tex_coord.x - va.tex_coord.x) > 0 &&
           (vc.position.y - va.position.y) * (vc.tex_coord.y - va.tex_coord.y) > 0 && same(va.color, vb.color) &&
           same(va.color, vc.color) && same(va.color, vd.color);
  };
  // All quads are checked before the first is drawn, because the caller redraws the whole list
  // after a false. The second loop also relies on this for its unchecked indices.
  for (std::size_t g = 0; g < indices.size(); g += 6)
    if (!upright(g)) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Starts at white because that is the tint the texture holds between calls; the tint is then set
  // only when it changes.
  SDL_Color last{255, 255, 255, 255};
  for (std::size_t g = 0; g < indices.size(); g += 6) {
    const SDL_Vertex &va = scratch_[indices[g]], &vc = scratch_[indices[g + 2]];
    float u0 = std::min(va.tex_coord.x, vc.tex_coord.x), u1 = std::max(va.tex_coord.x, vc.tex_coord.x);
    float v0 = std::min(va.tex_coord.y, vc.tex_coord.y), v1 = std::max(va.tex_coord.y, vc.tex_coord.y);
    // Texture coordinates become whole source pixels: u from 0.25 to 0.5 in a texture 256 wide
    // gives x = 64 and w = 64.
    SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))), static_cast<int>(std::lround(v0 * static_cast<float>(th))),
                 static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw))),
                 static_cast<int>(std::lround((v1 - v0) * static_cast<float>(th)))};
    SDL_FRect dst{std::min(va.position.x, vc.position.x), std::min(va.position.y, vc.position.y),
                  std::fabs(vc.position.x - va.position.x), std::fabs(vc.position.y - va.position.y)};
    SDL_Color c = va.color;
    if (c.r != last.r || c.g != last.g || c.b != last.b) SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    if (c.a != last.a) SDL_SetTextureAlphaMod(texture, c.a);
    last = c;
    SDL_RenderCopyF(renderer_, texture, &src, &dst);
  }
  // Triangles with this picture take their colours from the vertices alone.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

// Reuses the last freed id before growing the list. Slot 0 is taken from the start and FreePicture
// refuses it, so a returned id is above 0.
PictureId SdlPainter::Keep(const Pic& pic) {
  if (!freeIds_.empty()) {
    PictureId id = freeIds_.back();
    freeIds_.pop_back();
    pictures_[id] = pic;
    return id;
  }
  pictures_.push_back(pic);
  return static_cast<PictureId>(pictures_.size()) - 1;
}

// Id 0, ids out of range and freed slots all give null, which Triangles draws as untextured.
SDL_Texture* SdlPainter::TextureOf(PictureId picture) const {
  return picture > 0 && picture < static_cast<int>(pictures_.size()) ? pictures_[picture].texture : nullptr;
}

PictureId SdlPainter::Picture(const std::string& path) {
  // Comes before the cache lookup, so that repeated requests are noted as well.
  NoteContentUse(path);
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  PictureId id = 0;
  std::string full = ContentPath(path);
  if (std::string problem = PngFileProblem(full); !problem.empty()) {
    // Refused before decoding: a huge picture would cost gigabytes and seconds.
    Log::Error(path + ": picture not shown: " + problem);
  } else if (SDL_Texture* t = IMG_LoadTexture(renderer_, full.c_str())) {
    Pic p{t, 0, 0};
    SDL_QueryTexture(t, nullptr, nullptr, &p.w, &p.h);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    id = Keep(p);
  } else {
    Log::Error(path + ": picture cannot be read (" + IMG_GetError() + ")");
  }
  // Failures are stored as id 0, so a bad file is logged once and not tried again until
  // ForgetFilePictures empties the map.
  byPath_[path] = id;
  return id;
}

// Ids handed out by Picture end here and may be given to other pictures later, so callers must ask
// again by path. Painted pictures and layers stay.
void SdlPainter::ForgetFilePictures() {
  for (auto& [path, id] : byPath_) FreePicture(id);
  byPath_.clear();
}

Vec2 SdlPainter::PictureSize(PictureId picture) const {
  if (picture <= 0 || picture >= static_cast<int>(pictures_.size())) return {};
  const Pic& p = pictures_[picture];
  // A layer reports screen units, not texture pixels: made at scale 1.5 for a 1280 wide screen, it
  // is 1920 pixels wide but reports 1280.
  if (p.layer) return Size();
  return {static_cast<float>(p.w), static_cast<float>(p.h)};
}

void SdlPainter::Text(std::string_view utf8, Vec2 boxMin, Vec2 boxMax, const TextStyle& style) {
  text_.Draw(utf8, boxMin, boxMax, style, static_cast<float>(height_), PixelScale());
}

PictureId SdlPainter::PaintPicture(int w, int h, std::span<const PaintVertex> vertices, std::span<const int> indices) {
  if (w <= 0 || h <= 0) return 0;
  // Drawn apart from the screen, by SDL's own software renderer, so that a picture looks the
  // same whichever renderer shows it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format_);
  if (!surface) return 0;
  SDL_FillRect(surface, nullptr, 0);
  SDL_Texture* texture = nullptr;
  if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface)) {
    // This overwrites scratch_, and flips within the picture's own height h, not the screen's.
    ToSdl(vertices, 1, static_cast<float>(h));
    // Opaque triangles are written, not blended: the same pixels, without the scratch surface
    // SDL's software renderer makes for every blended triangle.
    auto opaque = [&](std::size_t t) {
      for (std::size_t k = t; k < t + 3; ++k)
        if (indices[k] < 0 || indices[k] >= static_cast<int>(scratch_.size()) || scratch_[indices[k]].color.a != 255)
          return false;
      return true;
    };
    // Neighbouring triangles of the same kind go out in one call, in their given order: three
    // opaque ones followed by two see-through ones make calls of 9 and 6 indices.
    for (std::size_t start = 0; start + 3 <= indices.size();) {
      bool solid = opaque(start);
      std::size_t end = start + 3;
      while (end + 3 <= indices.size() && opaque(end) == solid) end += 3;
      SDL_SetRenderDrawBlendMode(r, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(r, nullptr, scratch_.data(), static_cast<int>(scratch_.size()), indices.data() + start,
                         static_cast<int>(end - start));
      start = end;
    }
    // SDL may queue draw commands; they must reach the surface before the renderer goes and the
    // pixels are read.
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
    // Must come before the texture is created, as that copies the pixels.
    Unpremultiply(surface);
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
  }
  SDL_FreeSurface(surface);
  if (!texture) return 0;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return Keep(Pic{texture, w, h});
}

void SdlPainter::FreePicture(PictureId picture) {
  // The null texture check makes a second call for the same id harmless: otherwise the id would
  // enter freeIds_ twice and two pictures would share a slot.
  if (picture <= 0 || picture >= static_cast<int>(pictures_.size()) || !pictures_[picture].texture) return;
  // Drawing goes back to the screen first, so that the renderer does not keep a destroyed target.
  if (target_ == picture) DrawInto(0);
  SDL_DestroyTexture(pictures_[picture].texture);
  pictures_[picture] = Pic{};
  freeIds_.push_back(picture);
}

PictureId SdlPainter::NewLayer() {
  if (!SDL_RenderTargetSupported(renderer_)) return 0;
  // Sized in output pixels, so the layer is as sharp as the window: 1280x720 at scale 1.5 gives
  // 1920x1080.
  float s = PixelScale();
  int w = static_cast<int>(std::lround(static_cast<float>(width_) * s));
  int h = static_cast<int>(std::lround(static_cast<float>(height_) * s));
  SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, std::max(w, 1), std::max(h, 1));
  if (!t) return 0;
  // A layer is opaque: copied, not blended.
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
  return Keep(Pic{t, w, h, true});
}

void SdlPainter::Clip(Vec2 lo, Vec2 hi) {
  // SDL's rectangle is in the target's pixels, y down; onto the screen SDL scales it itself.
  const float s = target_ ? targetScale_ : 1;
  const float h = static_cast<float>(height_);
  // The top edge comes from hi.y, because y is flipped. At height 720 and scale 1.5, a box from
  // (10, 20) to (110, 70) gives x 15, y 975, w 150, h 75.
  SDL_Rect r{static_cast<int>(std::floor(lo.x * s)), static_cast<int>(std::floor((h - hi.y) * s)),
             static_cast<int>(std::ceil((hi.x - lo.x) * s)), static_cast<int>(std::ceil((hi.y - lo.y) * s))};
  // A box whose hi lies below its lo gets size 0 instead of a negative one.
  r.w = std::max(r.w, 0);
  r.h = std::max(r.h, 0);
  SDL_RenderSetClipRect(renderer_, &r);
}

void SdlPainter::Unclip() { SDL_RenderSetClipRect(renderer_, nullptr); }

void SdlPainter::DrawInto(PictureId layer) {
  if (layer == target_) return;
  SDL_Texture* t = layer ? TextureOf(layer) : nullptr;
  // An id that is not a live layer leaves the current target as it is.
  if (layer && (!t || !pictures_[layer].layer)) return;
  // The layer's scale is the window's when it was made.
  if (t) targetScale_ = static_cast<float>(pictures_[layer].w) / static_cast<float>(width_);
  SDL_SetRenderTarget(renderer_, t);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  target_ = t ? layer : 0;
}

}  // namespace host
