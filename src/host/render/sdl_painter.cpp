#include "host/render/sdl_painter.h"

#include <SDL_image.h>

#include <cmath>

#include "host/core/log.h"
#include "host/render/content_root.h"

namespace host {

namespace {
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); }
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height), text_(renderer) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
  for (Pic& p : pictures_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

void SdlPainter::Clear(Color c) {
  // Black outside the picture (letterbox bars), the colour inside it.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
  SDL_Rect all{0, 0, width_, height_};
  SDL_RenderFillRect(renderer_, &all);
}

void SdlPainter::Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices, PictureId picture) {
  if (vertices.empty() || indices.empty()) return;
  scratch_.resize(vertices.size());
  float h = static_cast<float>(height_);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const PaintVertex& v = vertices[i];
    scratch_[i] = SDL_Vertex{SDL_FPoint{v.position.x, h - v.position.y},
                             SDL_Color{Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)},
                             SDL_FPoint{v.uv.x, v.uv.y}};
  }
  SDL_Texture* tex = picture > 0 && picture < static_cast<int>(pictures_.size()) ? pictures_[picture].texture : nullptr;
  SDL_RenderGeometry(renderer_, tex, scratch_.data(), static_cast<int>(scratch_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

PictureId SdlPainter::Picture(const std::string& path) {
  if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
  PictureId id = 0;
  std::string full = ContentPath(path);
  if (SDL_Texture* t = IMG_LoadTexture(renderer_, full.c_str())) {
    Pic p{t, 0, 0};
    SDL_QueryTexture(t, nullptr, nullptr, &p.w, &p.h);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    pictures_.push_back(p);
    id = static_cast<PictureId>(pictures_.size()) - 1;
  } else {
    Log::Error(path + ": picture cannot be read (" + IMG_GetError() + ")");
  }
  byPath_[path] = id;
  return id;
}

Vec2 SdlPainter::PictureSize(PictureId picture) const {
  if (picture <= 0 || picture >= static_cast<int>(pictures_.size())) return {};
  return {static_cast<float>(pictures_[picture].w), static_cast<float>(pictures_[picture].h)};
}

void SdlPainter::Text(std::string_view utf8, Vec2 boxMin, Vec2 boxMax, const TextStyle& style) {
  text_.Draw(utf8, boxMin, boxMax, style, static_cast<float>(height_));
}

}  // namespace host
