#pragma once
// The painter of both SDL back ends: triangles through SDL_RenderGeometry, PNG pictures
// through SDL_image, text through SdlText, painted pictures and layers as SDL textures.
// Turns the host's y-up pixels into SDL's y-down.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/render/painter.h"
#include "host/render/sdl_text.h"

namespace host {

class SdlPainter : public Painter {
 public:
  // `pixelFormat` is the format of what the renderer draws on: pictures made in it blend
  // onto the screen without a conversion.
  SdlPainter(SDL_Renderer* renderer, int width, int height, Uint32 pixelFormat);
  ~SdlPainter() override;

  Vec2 Size() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  float PixelScale() const override;
  void Clear(Color color) override;
  void Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices, PictureId picture) override;
  PictureId Picture(const std::string& contentPath) override;
  void ForgetFilePictures() override;
  Vec2 PictureSize(PictureId picture) const override;
  void Text(std::string_view utf8, Vec2 boxMin, Vec2 boxMax, const TextStyle& style) override;
  PictureId PaintPicture(int width, int height, std::span<const PaintVertex> vertices,
                         std::span<const int> indices) override;
  void FreePicture(PictureId picture) override;
  PictureId NewLayer() override;
  void DrawInto(PictureId layer) override;
  void Clip(Vec2 lo, Vec2 hi) override;
  void Unclip() override;
  void EndFrame();

 private:
  struct Pic {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    bool layer = false;
  };
  PictureId Keep(const Pic& pic);
  SDL_Texture* TextureOf(PictureId picture) const;
  // Draws scratch_ as copies of the picture when every pair of triangles is an upright
  // rectangle of one colour; false (nothing drawn) otherwise.
  bool CopyQuads(std::span<const int> indices, SDL_Texture* texture);
  // Fills the upright one-colour quads at the front of `indices` as rectangles; how many
  // indices that took.
  std::size_t FillQuads(std::span<const int> indices);
  // A see-through rectangle as a copy of a picture of its colour: SDL blends a copy much
  // faster than it blends a fill. False when there is no such picture.
  bool CopySolid(const SDL_Rect& r, SDL_Color c);
  struct Solid {
    SDL_Texture* texture = nullptr;
    std::uint64_t lastUsed = 0;
  };
  std::unordered_map<std::uint64_t, Solid> solids_;
  std::uint64_t frame_ = 0;
  // Fills scratch_ with the vertices in SDL's pixels of the target of `height` pixels.
  void ToSdl(std::span<const PaintVertex> vertices, float scale, float height);

  SDL_Renderer* renderer_;
  int width_, height_;
  Uint32 format_;
  std::vector<Pic> pictures_{Pic{}};  // id 0 is no picture
  std::vector<PictureId> freeIds_;
  std::unordered_map<std::string, PictureId> byPath_;
  std::vector<SDL_Vertex> scratch_;
  PictureId target_ = 0;  // the layer being drawn into
  float targetScale_ = 1;
  SdlText text_;
};

}  // namespace host
