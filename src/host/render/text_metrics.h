#pragma once
// Text measured exactly as the SDL back ends draw it: DejaVu Sans through SDL_ttf, lines
// broken greedily at spaces (a word wider than the box keeps a line of its own) and at '\n'.
// It needs no display, so headless runs and tests measure the same lines a window shows.
// One instance serves the process; fonts stay open while they are used.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/render/painter.h"

// SDL_ttf's font, kept out of this header: the UI measures text without seeing SDL.
struct _TTF_Font;

namespace host {

// A text laid out at one size, in screen pixels.
struct TextBlock {
  struct Line {
    std::string text;
    float width = 0;
  };
  std::vector<Line> lines;
  int fontPixels = 0;    // the font size opened, in output pixels
  float scale = 1;       // font pixels to screen pixels
  float lineSkip = 0;    // from one line's top to the next
  float lineHeight = 0;  // one line's drawn height
  float width() const;
  float height() const;  // top of the first line to the bottom of the last
};

class TextMetrics {
 public:
  static TextMetrics& Shared();
  ~TextMetrics();
  TextMetrics(const TextMetrics&) = delete;
  TextMetrics& operator=(const TextMetrics&) = delete;

  // The font at `px` output pixels; none (logged once) when it cannot be opened.
  _TTF_Font* Font(int px, bool bold);
  // `pixelSize` screen pixels with `pixelScale` output pixels each; lines broken at
  // `maxWidth` screen pixels when it is above 0. Empty when there is no font.
  TextBlock Layout(std::string_view text, float pixelSize, bool bold, float maxWidth, float pixelScale = 1);
  // Where line `i` of the block sits in the box: its upper-left corner, y up.
  static Vec2 LineOrigin(const TextBlock& block, std::size_t i, Vec2 boxMin, Vec2 boxMax, TextAnchor anchor);
  // The box the block covers when drawn in [boxMin, boxMax]: lower-left and upper-right.
  static std::pair<Vec2, Vec2> Extent(const TextBlock& block, Vec2 boxMin, Vec2 boxMax, TextAnchor anchor);

 private:
  TextMetrics();
  float Width(_TTF_Font* font, const std::string& s);

  struct OpenFont {
    _TTF_Font* font = nullptr;
    std::uint64_t lastUsed = 0;
  };
  bool ttf_ = false, fontMissingLogged_ = false;
  std::map<std::pair<int, bool>, OpenFont> fonts_;
  std::uint64_t uses_ = 0;
};

}  // namespace host
