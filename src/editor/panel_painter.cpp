/*
 * Turns rectangles, lines, outlines and unwrapped labels into calls on the host painter. Filled
 * shapes go out as two triangles over four corners, and an outline is four lines. No state is kept
 * between calls.
 */
#include "editor/panel_painter.h"

#include <cmath>

namespace editor {

void Fill(host::Painter& p, Rect r, host::Color c) {
  const host::PaintVertex v[4] = {{r.lo, c, {}}, {{r.hi.x, r.lo.y}, c, {}}, {r.hi, c, {}}, {{r.lo.x, r.hi.y}, c, {}}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  p.Triangles(v, kQuad);
}

void Line(host::Painter& p, host::Vec2 a, host::Vec2 b, host::Color c, float width) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // A shorter segment has no usable direction, and its length is the divisor below, so nothing is
  // drawn.
  if (len < 1e-4f) return;
  // Half the width goes to each side: from (0, 0) to (10, 0) with width 2 the offset is (0, 1), so
  // the strip spans y from -1 to 1.
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  const host::PaintVertex v[4] = {{{a.x + nx, a.y + ny}, c, {}}, {{b.x + nx, b.y + ny}, c, {}},
                                  {{b.x - nx, b.y - ny}, c, {}}, {{a.x - nx, a.y - ny}, c, {}}};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  p.Triangles(v, kQuad);
}

void Outline(host::Painter& p, Rect r, host::Color c, float width) {
  Line(p, r.lo, {r.hi.x, r.lo.y}, c, width);
  Line(p, {r.hi.x, r.lo.y}, r.hi, c, width);
  Line(p, r.hi, {r.lo.x, r.hi.y}, c, width);
  Line(p, {r.lo.x, r.hi.y}, r.lo, c, width);
}

void Label(host::Painter& p, std::string_view text, Rect r, host::Color c, float size, bool bold, host::TextAnchor anchor) {
  host::TextStyle s;
  s.pixelSize = size;
  s.bold = bold;
  s.color = c;
  s.anchor = anchor;
  s.wrap = false;
  p.Text(text, {r.lo.x + 4, r.lo.y}, {r.hi.x - 4, r.hi.y}, s);
}

}  // namespace editor
