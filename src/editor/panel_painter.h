/*
 * Gives the panels a plain rectangle type, drawing helpers that take the painter on each call, and
 * one shared set of colours. The Rect passed to a helper can also be tested against a point, so
 * what is drawn and what is hit can share one layout.
 */
#pragma once
// The editor's panels are drawn straight with the painter, over the scene and its screens.
#include <string_view>

#include "host/core/math.h"
#include "host/render/painter.h"

namespace editor {

// `lo` must not exceed `hi` on either axis: nothing reorders swapped corners, and Contains would
// be false for every point.
struct Rect {
  host::Vec2 lo, hi;
  // The edges count as inside, so a point on the border of two touching rects is in both.
  bool Contains(host::Vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
  float Width() const { return hi.x - lo.x; }
  float Height() const { return hi.y - lo.y; }
};

void Fill(host::Painter& p, Rect r, host::Color c);
void Outline(host::Painter& p, Rect r, host::Color c, float width = 1.5f);
void Line(host::Painter& p, host::Vec2 a, host::Vec2 b, host::Color c, float width = 1.5f);
void Label(host::Painter& p, std::string_view text, Rect r, host::Color c, float size = 13, bool bold = false,
           host::TextAnchor anchor = host::TextAnchor::MiddleLeft);

namespace colors {
inline constexpr host::Color kPanel{0.13f, 0.15f, 0.17f, 0.98f};
inline constexpr host::Color kRow{0.19f, 0.21f, 0.24f, 1};
inline constexpr host::Color kRowHot{0.27f, 0.33f, 0.40f, 1};
inline constexpr host::Color kText{0.92f, 0.93f, 0.90f, 1};
inline constexpr host::Color kDim{0.62f, 0.65f, 0.66f, 1};
inline constexpr host::Color kAccent{0.98f, 0.78f, 0.25f, 1};
inline constexpr host::Color kProblem{1.0f, 0.42f, 0.36f, 1};
inline constexpr host::Color kGood{0.50f, 0.86f, 0.45f, 1};
inline constexpr host::Color kSelect{0.35f, 0.78f, 1.0f, 1};
}  // namespace colors

}  // namespace editor
