#pragma once
// Text for the SDL back ends: laid out by TextMetrics, one texture per line; both the layout
// and the textures are kept while they are drawn and dropped a couple of seconds after they
// were last drawn, so a text that does not change costs a lookup a frame. Glyphs are
// drawn at the size they show in output pixels, never scaled afterwards, so that text stays
// sharp in a window of any size.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/render/painter.h"
#include "host/render/text_metrics.h"

namespace host {

class SdlText {
 public:
  explicit SdlText(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Box and position in screen pixels, y up; `screenHeight` turns them into SDL's y down,
  // `pixelScale` is output pixels per screen pixel.
  void Draw(std::string_view text, Vec2 boxMin, Vec2 boxMax, const TextStyle& style, float screenHeight,
            float pixelScale = 1);
  void EndFrame();

 private:
  struct Line {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::uint64_t lastUsed = 0;
  };
  struct Block {
    TextBlock block;
    std::uint64_t lastUsed = 0;
  };
  const TextBlock& LaidOut(std::string_view text, const TextStyle& style, float maxWidth, float pixelScale);
  Line* LineTexture(int px, bool bold, const std::string& line);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Block> blocks_;
  std::unordered_map<std::string, Line> lines_;
  std::string key_;  // scratch for the lookups
  std::uint64_t frame_ = 0;
};

}  // namespace host
