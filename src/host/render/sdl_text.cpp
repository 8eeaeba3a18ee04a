/*
 * Draws text by breaking it into lines, rendering each line in white to a texture and copying that
 * texture tinted. Draw picks a font for the size in output pixels, Lines breaks the text by that
 * font's measures, and LineTexture finds or makes the texture. Fonts and lines are cached with the
 * frame of their last use. EndFrame advances the frame count and drops what has gone unused too
 * long.
 */
#include "host/render/sdl_text.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"

#ifndef FLOCKWORK_FONT_DIR
// Holds unless the build defines another directory, which must then contain both font files that
// Font opens.
#define FLOCKWORK_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace host {

namespace {
// Counted in calls of EndFrame, not in time: two seconds at 60 frames a second.
constexpr std::uint64_t kKeepFrames = 120;

constexpr int kLargestFont = 512;  // larger text is drawn at this size and scaled
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer) : renderer_(renderer) {
  // If this fails, Font yields null and Draw returns without drawing, so callers need no check of
  // their own.
  ttf_ = TTF_Init() == 0;
  if (!ttf_) Log::Error(std::string("Text cannot be drawn: ") + TTF_GetError());
}

SdlText::~SdlText() {
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.texture);
  // Fonts have to be closed while SDL_ttf is still running, so TTF_Quit comes last, and only to
  // match a TTF_Init that succeeded.
  for (auto& [k, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  if (ttf_) TTF_Quit();
}

TTF_Font* SdlText::Font(int px, bool bold) {
  auto key = std::make_pair(px, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) {
    it->second.lastUsed = frame_;
    return it->second.font;
  }
  std::string file = std::string(FLOCKWORK_FONT_DIR) + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
  TTF_Font* f = ttf_ ? TTF_OpenFont(file.c_str(), px) : nullptr;
  if (!f && ttf_ && !fontMissingLogged_) {
    Log::Error(file + ": font cannot be opened: " + TTF_GetError());
    fontMissingLogged_ = true;
  }
  // A font that failed to open is stored as null, so that the file is not tried again at every
  // draw.
  fonts_[key] = OpenFont{f, frame_};
  return f;
}

// In font pixels, before any scaling. A failed measurement counts as zero width.
float SdlText::Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// maxWidth is in screen pixels, and `scale` brings the font's widths to them; zero or less means
// no wrapping. An empty paragraph still yields an empty line, so that blank lines keep their
// height.
std::vector<std::string> SdlText::Lines(TTF_Font* font, std::string_view text, float maxWidth, float scale) {
  std::vector<std::string> out;
  std::size_t start = 0;
  // The loop also runs at start == size, so a text ending in a newline gets one last empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    std::string para(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (maxWidth <= 0) {
      out.push_back(para);
    } else {
      // Greedy breaking at spaces; a word wider than the box keeps a line of its own.
      std::string line;
      std::size_t i = 0;
      while (i <= para.size()) {
        std::size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        // With maxWidth 100 and scale 0.5, a candidate 210 font pixels wide measures 105 and
        // starts a new line. Leading spaces vanish here, because an empty line takes the next word
        // without a space.
        if (!line.empty() && Width(font, candidate) * scale > maxWidth) {
          out.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      out.push_back(line);
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

// The key joins size, weight and text, as in "24b|Score". Colour is left out because Draw tints
// the white texture. The returned pointer holds until EndFrame drops the entry; adding other lines
// does not move it.
SdlText::Line* SdlText::LineTexture(TTF_Font* font, int px, bool bold, const std::string& line) {
  std::string key = std::to_string(px) + (bold ? "b|" : "r|") + line;
  auto it = lines_.find(key);
  if (it == lines_.end()) {
    Line l;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
      l.texture = SDL_CreateTextureFromSurface(renderer_, s);
      l.w = s->w;
      l.h = s->h;
      SDL_FreeSurface(s);
      if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    }
    it = lines_.emplace(std::move(key), l).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void SdlText::Draw(std::string_view text, Vec2 boxMin, Vec2 boxMax, const TextStyle& style, float screenHeight,
                   float pixelScale) {
  if (text.empty() || style.pixelSize < 1) return;
  // Written as a negation so that NaN is replaced too.
  if (!(pixelScale > 0)) pixelScale = 1;
  float shown = style.pixelSize * pixelScale;  // in output pixels
  int px = std::clamp(static_cast<int>(std::lround(shown)), 1, kLargestFont);
  TTF_Font* font = Font(px, style.bold);
  if (!font) return;
  // Font pixels to screen pixels: 1 / pixelScale, but for the rounding to whole font sizes.
  float scale = style.pixelSize / static_cast<float>(px);
  float boxW = boxMax.x - boxMin.x;
  auto lines = Lines(font, text, style.wrap ? boxW : 0, scale);
  float skip = static_cast<float>(TTF_FontLineSkip(font)) * scale;
  float total = skip * static_cast<float>(lines.size());

  // Relies on the anchors being numbered row by row, three to a row: 5 gives column 2 and row 1,
  // the right of the middle row.
  int a = static_cast<int>(style.anchor);
  int col = a % 3, row = a / 3;  // row 0 upper, 1 middle, 2 lower
  // The upper edge of the whole block, y up. Centred in a box from 0 to 100, a block 40 high
  // starts at 50 + 20 = 70. A box of no size works as well and acts as a point.
  float top = row == 0 ? boxMax.y : row == 1 ? (boxMin.y + boxMax.y) * 0.5f + total * 0.5f : boxMin.y + total;
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    Line* l = LineTexture(font, px, style.bold, lines[i]);
    if (!l->texture) continue;
    float w = static_cast<float>(l->w) * scale, h = static_cast<float>(l->h) * scale;
    float x = col == 0 ? boxMin.x : col == 1 ? (boxMin.x + boxMax.x) * 0.5f - w * 0.5f : boxMax.x - w;
    float yTop = top - skip * static_cast<float>(i);
    // On whole output pixels, so that the glyphs are copied pixel for pixel.
    SDL_FRect dst{std::round(x * pixelScale) / pixelScale, std::round((screenHeight - yTop) * pixelScale) / pixelScale, w, h};
    // Set before every copy, since a cached texture still carries the tint of its last draw.
    SDL_SetTextureColorMod(l->texture, byte(style.color.r), byte(style.color.g), byte(style.color.b));
    SDL_SetTextureAlphaMod(l->texture, byte(style.color.a));
    SDL_RenderCopyF(renderer_, l->texture, nullptr, &dst);
  }
}

void SdlText::EndFrame() {
  ++frame_;
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    // An entry last used in frame 10 stays while frame_ is 130 and goes at 131. Fonts that failed
    // to open are kept, so that the failure stays remembered.
    if (it->second.font && it->second.lastUsed + kKeepFrames < frame_) {
      TTF_CloseFont(it->second.font);
      it = fonts_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (it->second.lastUsed + kKeepFrames < frame_) {
      SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace host
