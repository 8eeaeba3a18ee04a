/*
 * Opens fonts on demand and uses them to break a text into measured lines, then places those lines
 * in a box. Layout asks Font for the font, measures with Width and returns a TextBlock that no
 * longer needs the font. LineOrigin and Extent are static and work from that block alone, so a
 * block can be placed again in another box without a new layout. Measuring happens in whole font
 * pixels, and one factor, the block's scale, turns every result into screen pixels.
 */
#include "host/render/text_metrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "host/core/log.h"

#ifndef FLOCKWORK_FONT_DIR
#define FLOCKWORK_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace host {

namespace {
constexpr int kLargestFont = 512;      // larger text is drawn at this size and scaled
constexpr std::size_t kOpenFonts = 48;  // past this the least used font is closed
}  // namespace

float TextBlock::width() const {
  float w = 0;
  for (const Line& l : lines) w = std::max(w, l.width);
  return w;
}

// The last line counts with its full height, not its skip: three lines with skip 20 and height 24
// give 2 * 20 + 24 = 64.
float TextBlock::height() const {
  return lines.empty() ? 0 : lineSkip * static_cast<float>(lines.size() - 1) + lineHeight;
}

TextMetrics& TextMetrics::Shared() {
  static TextMetrics metrics;
  return metrics;
}

TextMetrics::TextMetrics() {
  ttf_ = TTF_Init() == 0;
  if (!ttf_) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

TextMetrics::~TextMetrics() {
  // Fonts have to be closed before TTF_Quit, which shuts down the library they belong to.
  for (auto& [k, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  if (ttf_) TTF_Quit();
}

// The pointer belongs to the cache and is good only until a later call closes that font to make
// room, so fetch it anew instead of keeping it.
TTF_Font* TextMetrics::Font(int px, bool bold) {
  auto key = std::make_pair(px, bold);
  ++uses_;
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUsed = uses_;
    return it->second.font;
  }
  if (fonts_.size() >= kOpenFonts) {
    auto oldest = std::min_element(fonts_.begin(), fonts_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    if (oldest->second.font) TTF_CloseFont(oldest->second.font);
    fonts_.erase(oldest);
  }
  std::string file = std::string(FLOCKWORK_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* f = ttf_ ? TTF_OpenFont(file.c_str(), px) : nullptr;
  if (!f && ttf_ && !fontMissingLogged_) {
    Log::Error(file + ": font cannot be opened: " + TTF_GetError());
    fontMissingLogged_ = true;
  }
  // A failed open is stored as null too, so asking again for that size finds the entry instead of
  // going back to the disk.
  fonts_[key] = OpenFont{f, uses_};
  return f;
}

float TextMetrics::Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

TextBlock TextMetrics::Layout(std::string_view text, float pixelSize, bool bold, float maxWidth, float pixelScale) {
  TextBlock block;
  // Written as a negation so that NaN falls back to 1 along with zero and negative scales.
  if (!(pixelScale > 0)) pixelScale = 1;
  int px = std::clamp(static_cast<int>(std::lround(pixelSize * pixelScale)), 1, kLargestFont);
  TTF_Font* font = Font(px, bold);
  if (!font || text.empty()) return block;
  // Font pixels to screen pixels: 1 / pixelScale, but for the rounding to whole font sizes.
  float scale = pixelSize / static_cast<float>(px);
  block.fontPixels = px;
  block.scale = scale;
  block.lineSkip = static_cast<float>(TTF_FontLineSkip(font)) * scale;
  block.lineHeight = static_cast<float>(TTF_FontHeight(font)) * scale;
  auto push = [&](std::string line) {
    float w = Width(font, line) * scale;
    block.lines.push_back({std::move(line), w});
  };
  std::size_t start = 0;
  // `<=` lets a text that ends in a newline yield a last empty line: "a\n" gives two lines.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string para(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (maxWidth <= 0) {
      push(std::move(para));
    } else {
      std::string line;
      std::size_t i = 0;
      while (i <= para.size()) {
        std::size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        // An empty line takes its word unmeasured, so a word too wide for the box is still placed
        // and the loop moves on.
        if (!line.empty() && Width(font, candidate) * scale > maxWidth) {
          push(std::move(line));
          line = word;
        } else {
          line = std::move(candidate);
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      push(std::move(line));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return block;
}

Vec2 TextMetrics::LineOrigin(const TextBlock& block, std::size_t i, Vec2 boxMin, Vec2 boxMax, TextAnchor anchor) {
  // Relies on TextAnchor running row by row from the upper left: value 5 gives column 2, row 1,
  // the middle right.
  int a = static_cast<int>(anchor);
  int col = a % 3, row = a / 3;  // row 0 upper, 1 middle, 2 lower
  float total = block.lineSkip * static_cast<float>(block.lines.size());
  float top = row == 0 ? boxMax.y : row == 1 ? (boxMin.y + boxMax.y) * 0.5f + total * 0.5f : boxMin.y + total;
  float w = i < block.lines.size() ? block.lines[i].width : 0;
  float x = col == 0 ? boxMin.x : col == 1 ? (boxMin.x + boxMax.x) * 0.5f - w * 0.5f : boxMax.x - w;
  return {x, top - block.lineSkip * static_cast<float>(i)};
}

std::pair<Vec2, Vec2> TextMetrics::Extent(const TextBlock& block, Vec2 boxMin, Vec2 boxMax, TextAnchor anchor) {
  // Starts inside out, so the first line with text sets all four sides.
  Vec2 lo{boxMax.x, boxMax.y}, hi{boxMin.x, boxMin.y};
  bool any = false;
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    // Blank lines add nothing to the box, yet still push later lines down because `i` counts them.
    if (block.lines[i].text.empty()) continue;
    Vec2 o = LineOrigin(block, i, boxMin, boxMax, anchor);
    lo = {std::min(lo.x, o.x), std::min(lo.y, o.y - block.lineHeight)};
    hi = {std::max(hi.x, o.x + block.lines[i].width), std::max(hi.y, o.y)};
    any = true;
  }
  if (!any) return {boxMin, boxMin};
  return {lo, hi};
}

}  // namespace host
