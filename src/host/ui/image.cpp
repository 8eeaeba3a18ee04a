/*
 * Turns an image's settings into one ready picture or a set of triangles for the painter. Paint
 * chooses between vector art, a plain shape and a rectangle, whole or partly filled, that can
 * carry a PNG. The two picture helpers are tried first where they apply, and a false from them
 * means that triangles are built instead. Those are laid out in the rectangle's own units in mesh_
 * and moved to the screen through its corners in one last step.
 */
#include "host/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <limits>

#include "host/render/mesh.h"
#include "host/render/painter.h"
#include "host/render/renderer.h"
#include "host/render/vector_art.h"
#include "host/core/host.h"
#include "host/ui/ui_draw_system.h"
#include "host/ui/ui_rect.h"

namespace host {

namespace {

// These lists keep the order of FillMethod, FillOrigin and Shape in the class; a new enum value
// needs its name at the same place.
constexpr const char* kFillMethods[] = {"none", "horizontal", "vertical", "radial360"};
constexpr const char* kFillOrigins[] = {"bottom", "right", "top", "left"};
constexpr const char* kShapes[] = {"rect", "roundRect", "circle", "ring"};

// The part of the rectangle [mn, mx] swept from `startDeg` over `sweepDeg`, as a fan around
// its first point (the centre), into `pts`.
void RectSector(Vec2 mn, Vec2 mx, float startDeg, float sweepDeg, std::vector<Vec2>& pts) {
  Vec2 c = (mn + mx) * 0.5f, h = (mx - mn) * 0.5f;
  auto at = [&](float deg) {
    float a = deg * kDegToRad;
    Vec2 d{std::cos(a), std::sin(a)};
    float inf = std::numeric_limits<float>::infinity();
    // Distance from the centre to the side met first. A direction parallel to a side never meets
    // it, hence infinity: for half sizes 50 and 20 at 0 degrees, t is 50.
    float t = std::min(std::fabs(d.x) > 1e-6f ? h.x / std::fabs(d.x) : inf, std::fabs(d.y) > 1e-6f ? h.y / std::fabs(d.y) : inf);
    return c + d * t;
  };
  float dir = sweepDeg < 0 ? -1.0f : 1.0f, span = std::fabs(sweepDeg);
  // Room for the start (offset 0), up to four corners and the end.
  std::array<float, 6> offsets{};
  std::size_t n = 1;
  for (Vec2 corner : {Vec2{h.x, h.y}, Vec2{-h.x, h.y}, Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}}) {
    float deg = std::atan2(corner.y, corner.x) * kRadToDeg;
    // How far the sweep turns, in its own direction, before it meets the corner; 720 keeps the
    // fmod argument positive. In a square swept clockwise from 90 degrees, the corner at 45 gives
    // (-45 * -1 + 720) mod 360 = 45. Corners on the start or past the end are left out.
    float off = std::fmod((deg - startDeg) * dir + 720.0f, 360.0f);
    if (off > 0 && off < span) offsets[n++] = off;
  }
  // The fan needs its points in sweep order, or its triangles would overlap.
  for (std::size_t i = 1; i < n; ++i)  // a handful: sorted in place
    for (std::size_t j = i; j > 0 && offsets[j - 1] > offsets[j]; --j) std::swap(offsets[j - 1], offsets[j]);
  offsets[n++] = span;
  pts.clear();
  pts.push_back(c);
  for (std::size_t i = 0; i < n; ++i) pts.push_back(at(startDeg + dir * offsets[i]));
}

void AddFan(Mesh& m, std::span<const Vec2> pts, Color c, Vec2 mn, Vec2 size) {
  int first = static_cast<int>(m.vertices.size());
  // The second texture coordinate is flipped, 0 at the top edge, because y points up here. It
  // divides by size, which must not be zero.
  for (Vec2 p : pts) m.Add(p, c, {(p.x - mn.x) / size.x, 1 - (p.y - mn.y) / size.y});
  for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) m.Tri(first, first + i, first + i + 1);
}

}  // namespace

void Image::Describe(FieldVisitor& v) {
  Graphic::Describe(v);
  v.Field("sprite", sprite, ArtPath{});
  v.Field("fillAmount", fillAmount);
  v.Field("fillMethod", fillMethod, kFillMethods);
  v.Field("fillOrigin", fillOrigin, kFillOrigins);
  v.Field("fillClockwise", fillClockwise);
  v.Field("shape", shape, kShapes);
  v.Field("cornerRadius", cornerRadius);
  v.Field("ringWidth", ringWidth);
  v.Method("SetSprite", this, &Image::SetSprite);
  v.Method("SetFillAmount", this, &Image::SetFillAmount);
}

bool Image::PaintArtPicture(Painter& painter, const VectorArt& art, const UiRect& r, Color c) {
  auto* ui = host().Get<UiDrawSystem>();
  Vec2 span = art.max - art.min;
  // Art without width or height cannot be scaled by division; Paint's triangles take it and centre
  // it on the flat axis.
  if (!ui || span.x <= 0 || span.y <= 0) return false;
  // The art's box stretched over the rectangle, through its corners on the screen.
  auto corners = r.WorldCorners();
  // Corner 0 is the origin, corner 3 lies along the width and corner 1 along the height, so ax and
  // ay, the screen steps of one art unit, also carry any turn of the rectangle.
  Vec2 o = corners[0].xy(), ex = corners[3].xy() - o, ey = corners[1].xy() - o;
  Vec2 ax = ex / span.x, ay = ey / span.y;
  // Where the art's point (0, 0) lands, chosen so that art.min falls on corner 0.
  Vec2 origin = o - ax * art.min.x - ay * art.min.y;
  float scale = painter.PixelScale();
  ArtPictures::Shown shown;
  if (!ui->artPictures().Show(painter, art, origin * scale, ax * scale, ay * scale, c, shown)) return false;
  // A picture that already holds the tint is drawn in the default colour, so that the tint is not
  // applied twice.
  PaintPictureQuad(painter, shown.corner / scale, (shown.corner + shown.size) / scale, shown.tinted ? Color{} : c,
                   shown.picture);
  return true;
}

bool Image::PaintRoundedBoxPicture(Painter& painter, const UiRect& r, Color c) {
  auto* ui = host().Get<UiDrawSystem>();
  if (!ui) return false;
  auto k = r.WorldCorners();
  // Upright only: a turned box is drawn as triangles.
  if (k[0].x != k[1].x || k[0].y != k[3].y) return false;
  float scale = painter.PixelScale();
  // Edges are rounded to whole output pixels, so the picture asked for and the quad it is drawn on
  // have the same size.
  auto px = [&](float v) { return static_cast<int>(std::lround(v * scale)); };
  int x0 = px(std::min(k[0].x, k[2].x)), x1 = px(std::max(k[0].x, k[2].x));
  int y0 = px(std::min(k[0].y, k[2].y)), y1 = px(std::max(k[0].y, k[2].y));
  Vec2 size = r.size();
  // Taken from the rounded width: 200 units over 300 pixels give 1.5, so a corner radius of 10
  // becomes 15 pixels.
  float unit = size.x > 0 ? static_cast<float>(x1 - x0) / size.x : 0;  // output pixels per unit
  PictureId p = ui->shapePictures().RoundedBox(painter, x1 - x0, y1 - y0, static_cast<int>(std::lround(cornerRadius * unit)));
  if (!p) return false;
  PaintPictureQuad(painter, {static_cast<float>(x0) / scale, static_cast<float>(y0) / scale},
                   {static_cast<float>(x1) / scale, static_cast<float>(y1) / scale}, c, p);
  return true;
}

void Image::Paint(Painter& painter) {
  UiRect* r = rect();
  Color c = drawColor();
  if (!r || c.a <= 0) return;
  Vec2 mn = r->rectMin(), size = r->size(), mx = mn + size;
  if (size.x <= 0 || size.y <= 0) return;
  float fill = fillMethod == FillMethod::None ? 1 : Clamp01(fillAmount);
  if (fill <= 0) return;

  // Kept from frame to frame for its memory.
  Mesh& local = mesh_;
  local.Clear();
  PictureId pic = 0;
  const VectorArt* art = !sprite.empty() && IsVectorArtPath(sprite) ? LoadVectorArt(sprite) : nullptr;
  if (!sprite.empty() && !art) pic = painter.Picture(sprite);
  if (art && PaintArtPicture(painter, *art, *r, c)) return;
  if (art) {
    Vec2 span = art->max - art->min;
    for (const PaintVertex& v : art->mesh.vertices) {
      Vec2 t{span.x > 0 ? (v.position.x - art->min.x) / span.x : 0.5f, span.y > 0 ? (v.position.y - art->min.y) / span.y : 0.5f};
      local.Add({mn.x + t.x * size.x, mn.y + t.y * size.y}, Multiply(v.color, c));
    }
    // The indices fit unchanged because local was cleared and took the vertices in the same order.
    local.indices = art->mesh.indices;
  } else {
    float start = 90.0f * (static_cast<int>(fillOrigin) - 1);  // bottom -90, right 0, top 90, left 180
    // Angles grow counter-clockwise, so clockwise is a negative sweep: a quarter from the top runs
    // from 90 degrees to 0.
    float sweep = 360.0f * fill * (fillClockwise ? -1 : 1);
    bool radial = fillMethod == FillMethod::Radial360 && fill < 1;
    Vec2 centre = (mn + mx) * 0.5f, radii = size * 0.5f;
    // Circles and rings know only the radial fill; a horizontal or vertical amount above 0 leaves
    // them whole.
    if (!pic && shape == Shape::Circle) {
      AddEllipse(local, centre, radii, c, start, radial ? sweep : 360);
    } else if (!pic && shape == Shape::Ring) {
      Vec2 inner{std::max(radii.x - ringWidth, 0.0f), std::max(radii.y - ringWidth, 0.0f)};
      AddRing(local, centre, radii, inner, c, start, radial ? sweep : 360);
    } else if (!pic && shape == Shape::RoundRect && fill >= 1) {
      if (PaintRoundedBoxPicture(painter, *r, c)) return;
      AddRoundedBox(local, mn, mx, cornerRadius, c);
    } else if (radial) {
      RectSector(mn, mx, start, sweep, fan_);
      AddFan(local, fan_, c, mn, size);
    } else {
      // a and b bound the part shown. Of 200 units at a fill of 0.25, the right origin keeps 150
      // to 200 and the others 0 to 50. Texture coordinates still span the full rectangle, so a
      // picture is cut off, not squeezed.
      Vec2 a = mn, b = mx;
      if (fillMethod == FillMethod::Horizontal) {
        if (fillOrigin == FillOrigin::Right) a.x = mx.x - size.x * fill;
        else b.x = mn.x + size.x * fill;
      } else if (fillMethod == FillMethod::Vertical) {
        if (fillOrigin == FillOrigin::Top) a.y = mx.y - size.y * fill;
        else b.y = mn.y + size.y * fill;
      }
      const Vec2 quad[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
      AddFan(local, quad, c, mn, size);
    }
  }

  // Local units to screen through the rectangle's corners.
  auto corners = r->WorldCorners();
  Vec2 o = corners[0].xy(), ex = corners[3].xy() - o, ey = corners[1].xy() - o;
  for (PaintVertex& v : local.vertices) {
    Vec2 t{(v.position.x - mn.x) / size.x, (v.position.y - mn.y) / size.y};
    v.position = o + ex * t.x + ey * t.y;
  }
  if (!local.Empty()) painter.Triangles(local.vertices, local.indices, pic);
}

}  // namespace host
