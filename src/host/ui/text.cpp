/*
 * Works out how a text lies in its screen rectangle and paints it that way. Fit gathers what the
 * layout depends on into a key and returns the stored result while the key and both strings are
 * unchanged. Otherwise it lays the text out at full size and, if that is too large, searches for a
 * smaller one. Paint takes the resulting box and style from Fit and adds only the colour.
 */
#include "host/ui/text.h"

#include <algorithm>
#include <cmath>

#include "host/core/transform.h"
#include "host/ui/ui_rect.h"

namespace host {

namespace {
// Half a pixel of slack: sizes that round to the box are taken as fitting.
constexpr float kSlack = 0.5f;
}  // namespace

void Text::Describe(FieldVisitor& v) {
  Graphic::Describe(v);
  v.Field("text", text);
  v.Field("fontSize", fontSize, Min{1});
  v.Field("alignment", alignment, kTextAnchorNames);
  v.Field("bold", bold);
  v.Field("wrap", wrap);
  v.Field("shrinkToFit", shrinkToFit);
  v.Field("smallestFontSize", smallestFontSize, Min{0});
  v.Method("SetText", this, &Text::SetText);
}

// Never more than fontSize: at 14, a smallestFontSize of 0 gives 7 and one of 20 gives 14.
float Text::leastFontSize() const {
  float least = smallestFontSize > 0 ? static_cast<float>(smallestFontSize) : static_cast<float>(fontSize) * 0.5f;
  return std::min(least, static_cast<float>(fontSize));
}

const Text::Fitted& Text::Fit(float pixelScale) {
  // Written as a negation so that NaN also becomes 1; the scale is a divisor further down.
  if (!(pixelScale > 0)) pixelScale = 1;
  Key k;
  if (UiRect* r = rect()) {
    auto c = r->WorldCorners();
    k.boxMin = k.boxMax = c[0].xy();
    for (const Vec3& p : c) {
      k.boxMin = {std::min(k.boxMin.x, p.x), std::min(k.boxMin.y, p.y)};
      k.boxMax = {std::max(k.boxMax.x, p.x), std::max(k.boxMax.y, p.y)};
    }
  }
  // Pixels per unit of the rectangle, from its transform (the same for a zero-size one).
  const Transform& t = transform();
  k.ppu = (t.TransformPoint({0, 1, 0}) - t.TransformPoint({0, 0, 0})).Length();
  k.pixelScale = pixelScale;
  k.fontSize = fontSize;
  k.smallest = smallestFontSize;
  k.bold = bold;
  k.wrap = wrap;
  k.shrink = shrinkToFit;
  k.alignment = static_cast<int>(alignment);
  // Callers get a reference to fit_, so a later call that lays out again changes what they hold.
  if (fitted_ && k == key_ && keyText_ == text && keyWhole_ == whole_) return fit_;
  key_ = k;
  keyText_ = text;
  keyWhole_ = whole_;
  // While a text is being typed out, the size is chosen for the whole of it.
  const std::string& sized = whole_.empty() ? text : whole_;
  fitted_ = true;

  Fitted f;
  f.boxMin = key_.boxMin;
  f.boxMax = key_.boxMax;
  f.style.bold = bold;
  f.style.anchor = alignment;
  f.style.wrap = wrap;
  Vec2 box = f.boxMax - f.boxMin;
  float maxWidth = wrap ? box.x : 0;
  auto fits = [&](const TextBlock& b) {
    return b.width() <= box.x + kSlack && b.height() <= box.y + kSlack;
  };
  TextMetrics& metrics = TextMetrics::Shared();
  float full = static_cast<float>(fontSize) * key_.ppu;
  f.style.pixelSize = full;
  f.block = metrics.Layout(sized, full, bold, maxWidth, pixelScale);
  if (shrinkToFit && !sized.empty() && !fits(f.block)) {
    // The largest whole font size in output pixels that fits, between the least and the full.
    int hi = static_cast<int>(std::lround(full * pixelScale)) - 1;
    int lo = std::max(1, static_cast<int>(std::lround(leastFontSize() * key_.ppu * pixelScale)));
    // Starting from the least size means that a text which fits at no size is drawn at that size
    // and overflows.
    float best = static_cast<float>(lo) / pixelScale;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      float size = static_cast<float>(mid) / pixelScale;
      if (fits(metrics.Layout(sized, size, bold, maxWidth, pixelScale))) {
        best = size;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    f.style.pixelSize = best;
  }
  // The block so far holds the sizing text at full size. It must be laid out again if the shown
  // text is a different string or the size shrank, or the extent below would be wrong.
  if (&sized != &text || f.style.pixelSize != full) f.block = metrics.Layout(text, f.style.pixelSize, bold, maxWidth, pixelScale);
  auto [lo, hi] = TextMetrics::Extent(f.block, f.boxMin, f.boxMax, alignment);
  f.drawnMin = lo;
  f.drawnMax = hi;
  fit_ = std::move(f);
  return fit_;
}

void Text::Paint(Painter& painter) {
  Color c = drawColor();
  if (!rect() || text.empty() || c.a <= 0 || fontSize <= 0) return;
  const Fitted& f = Fit(painter.PixelScale());
  TextStyle style = f.style;
  style.color = c;
  if (style.pixelSize >= 1) painter.Text(text, f.boxMin, f.boxMax, style);
}

}  // namespace host
