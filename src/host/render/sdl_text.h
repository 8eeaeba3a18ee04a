#pragma once
// Text for the SDL back ends: DejaVu Sans through SDL_ttf, one texture per laid-out line,
// kept while it is drawn and dropped a couple of seconds after it was last drawn. Glyphs are
// drawn at the size they show in output pixels, never scaled afterwards, so that text stays
// sharp in a window of any size.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/render/painter.h"

namespace host {

class SdlText {
 public:
  explicit SdlText(SDL_Renderer* renderer);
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
  struct OpenFont {
    TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* Font(int px, bool bold);
  float Width(TTF_Font* font, const std::string& s);
  std::vector<std::string> Lines(TTF_Font* font, std::string_view text, float maxWidth, float scale);
  Line* LineTexture(TTF_Font* font, int px, bool bold, const std::string& line);

  SDL_Renderer* renderer_;
  bool ttf_ = false, fontMissingLogged_ = false;
  std::map<std::pair<int, bool>, OpenFont> fonts_;
  std::unordered_map<std::string, Line> lines_;
  std::uint64_t frame_ = 0;
};

}  // namespace host
