/*
 * Paints a string into the upright box around its rectangle's world corners, with the font size
 * scaled to match the transform.
 */
#include "host/ui/text.h"

#include <algorithm>

#include "host/core/transform.h"
#include "host/ui/ui_rect.h"

namespace host {

void Text::Describe(FieldVisitor& v) {
  Graphic::Describe(v);
  v.Field("text", text);
  v.Field("fontSize", fontSize, Min{1});
  v.Field("alignment", alignment, kTextAnchorNames);
  v.Field("bold", bold);
  v.Field("wrap", wrap);
  v.Method("SetText", this, &Text::SetText);
}

void Text::Paint(Painter& painter) {
  UiRect* r = rect();
  Color c = drawColor();
  if (!r || text.empty() || c.a <= 0 || fontSize <= 0) return;
  // Taking the extremes of all four corners keeps the box right for a turned or mirrored
  // rectangle.
  auto k = r->WorldCorners();
  Vec2 mn = k[0].xy(), mx = k[0].xy();
  for (const Vec3& p : k) {
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Pixels per unit of the rectangle, from its corners (the same for a zero-size one).
  const Transform& t = transform();
  // A scale of 2 gives 2 here, so fontSize 14 is drawn 28 pixels high.
  float ppu = (t.TransformPoint({0, 1, 0}) - t.TransformPoint({0, 0, 0})).Length();
  TextStyle style;
  style.pixelSize = static_cast<float>(fontSize) * ppu;
  style.bold = bold;
  style.color = c;
  style.anchor = alignment;
  style.wrap = wrap;
  if (style.pixelSize >= 1) painter.Text(text, mn, mx, style);
}

}  // namespace host
