#pragma once
// The painter of both SDL back ends: triangles through SDL_RenderGeometry, PNG pictures
// through SDL_image, text through SdlText. Turns the host's y-up pixels into SDL's y-down.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "host/render/painter.h"
#include "host/render/sdl_text.h"

namespace host {

class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer* renderer, int width, int height);
  ~SdlPainter() override;

  Vec2 Size() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  void Clear(Color color) override;
  void Triangles(std::span<const PaintVertex> vertices, std::span<const int> indices, PictureId picture) override;
  PictureId Picture(const std::string& contentPath) override;
  Vec2 PictureSize(PictureId picture) const override;
  void Text(std::string_view utf8, Vec2 boxMin, Vec2 boxMax, const TextStyle& style) override;
  void EndFrame() { text_.EndFrame(); }

 private:
  struct Pic {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
  };
  SDL_Renderer* renderer_;
  int width_, height_;
  std::vector<Pic> pictures_{Pic{}};  // id 0 is no picture
  std::unordered_map<std::string, PictureId> byPath_;
  std::vector<SDL_Vertex> scratch_;
  SdlText text_;
};

}  // namespace host
