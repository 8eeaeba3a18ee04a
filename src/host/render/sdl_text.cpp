/*
 * Draws text through two caches: LaidOut keeps line layouts and LineTexture keeps one white
 * texture per line, font size and weight. Draw asks for the layout, then places, tints and copies
 * its lines. Both caches stamp entries with frame_, and EndFrame advances it and drops the stale
 * ones, so it must run once per frame and not during a Draw.
 */
#include "host/render/sdl_text.h"

#include <cmath>

namespace host {

namespace {
// Counted in EndFrame calls, not in time.
constexpr std::uint64_t kKeepFrames = 120;
}  // namespace

SdlText::~SdlText() {
  for (auto& [k, l] : lines_) SDL_DestroyTexture(l.texture);
}

const TextBlock& SdlText::LaidOut(std::string_view text, const TextStyle& style, float maxWidth, float pixelScale) {
  // The key holds the exact bits of the sizes: a layout is reused only for the same numbers.
  float nums[3] = {style.pixelSize, maxWidth, pixelScale};
  // The numbers take a fixed number of bytes and the text comes last, so different inputs cannot
  // run together into one key. Colour and anchor are left out because Draw applies them
  // afterwards.
  key_.assign(reinterpret_cast<const char*>(nums), sizeof nums);
  key_ += style.bold ? 'b' : 'r';
  key_.append(text);
  auto it = blocks_.find(key_);
  if (it == blocks_.end())
    it = blocks_.emplace(key_, Block{TextMetrics::Shared().Layout(text, style.pixelSize, style.bold, maxWidth, pixelScale)})
             .first;
  it->second.lastUsed = frame_;
  // The reference outlives later insertions, as unordered_map does not move its elements; only
  // erasing in EndFrame ends it.
  return it->second.block;
}

SdlText::Line* SdlText::LineTexture(int px, bool bold, const std::string& line) {
  key_ = std::to_string(px);
  key_ += bold ? "b|" : "r|";
  key_ += line;
  auto it = lines_.find(key_);
  if (it == lines_.end()) {
    Line l;
    TTF_Font* font = TextMetrics::Shared().Font(px, bold);
    // Rendered in white so that the colour mod in Draw can give it any colour, and one texture
    // serves them all.
    if (SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr) {
      l.texture = SDL_CreateTextureFromSurface(renderer_, s);
      l.w = s->w;
      l.h = s->h;
      SDL_FreeSurface(s);
      if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
    }
    // Stored even when rendering failed, so a line that cannot be drawn is not retried while it
    // stays in use; Draw skips its null texture.
    it = lines_.emplace(key_, l).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void SdlText::Draw(std::string_view text, Vec2 boxMin, Vec2 boxMax, const TextStyle& style, float screenHeight,
                   float pixelScale) {
  if (text.empty() || style.pixelSize < 1) return;
  // Written as a negation so that NaN falls back to 1 too.
  if (!(pixelScale > 0)) pixelScale = 1;
  // Without wrapping the width is passed as 0, so boxes of different widths share one layout.
  const TextBlock& block = LaidOut(text, style, style.wrap ? boxMax.x - boxMin.x : 0, pixelScale);
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    if (block.lines[i].text.empty()) continue;
    Line* l = LineTexture(block.fontPixels, style.bold, block.lines[i].text);
    if (!l->texture) continue;
    float w = static_cast<float>(l->w) * block.scale, h = static_cast<float>(l->h) * block.scale;
    Vec2 o = TextMetrics::LineOrigin(block, i, boxMin, boxMax, style.anchor);
    // On whole output pixels, so that the glyphs are copied pixel for pixel.
    SDL_FRect dst{std::round(o.x * pixelScale) / pixelScale, std::round((screenHeight - o.y) * pixelScale) / pixelScale, w, h};
    SDL_SetTextureColorMod(l->texture, byte(style.color.r), byte(style.color.g), byte(style.color.b));
    SDL_SetTextureAlphaMod(l->texture, byte(style.color.a));
    SDL_RenderCopyF(renderer_, l->texture, nullptr, &dst);
  }
}

void SdlText::EndFrame() {
  ++frame_;
  for (auto it = blocks_.begin(); it != blocks_.end();)
    it = it->second.lastUsed + kKeepFrames < frame_ ? blocks_.erase(it) : std::next(it);
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (it->second.lastUsed + kKeepFrames < frame_) {
      // Line has no destructor, so the texture must be destroyed before its entry is erased.
      SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace host
