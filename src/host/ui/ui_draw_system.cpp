/*
 * Draws the UI for one frame: it orders the canvases, lays them all out, then paints their
 * graphics in order, each under the clip of the scroll views that hold it. The focus frame
 * follows, and last the picture caches drop what has gone unused.
 */
#include "host/ui/ui_draw_system.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/render/painter.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "host/ui/scroll_view.h"
#include "host/ui/ui_event_system.h"
#include "host/ui/ui_focus.h"
#include "host/ui/ui_rect.h"

namespace host {

void UiDrawSystem::Draw() {
  if (!painter_) return;
  auto start = std::chrono::steady_clock::now();
  Canvas::InDrawingOrder(host_, canvases_);
  for (Canvas* c : canvases_) c->Layout();
  std::optional<ScreenRect> clip;
  for (Canvas* c : canvases_) {
    graphics_.clear();
    c->CollectGraphics(graphics_);
    for (Graphic* g : graphics_) {
      // Content of a scroll view shows only through its window.
      std::optional<ScreenRect> own = ClipOf(g->object());
      // Windows that do not overlap come back inverted or empty, and nothing of the graphic could
      // show.
      if (own && (own->hi.x <= own->lo.x || own->hi.y <= own->lo.y)) continue;
      // The painter's clip is touched only when it differs from the previous graphic's, so
      // neighbours in one scroll view share a single call.
      if (own.has_value() != clip.has_value() || (own && (own->lo != clip->lo || own->hi != clip->hi))) {
        if (own) painter_->Clip(own->lo, own->hi);
        else painter_->Unclip();
        clip = own;
      }
      g->Paint(*painter_);
    }
  }
  // A clip left in place would also cut off the focus frame.
  if (clip) painter_->Unclip();
  DrawFocus();
  pictures_.EndFrame(*painter_);
  shapes_.EndFrame(*painter_);
  lastDrawMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void UiDrawSystem::DrawFocus() {
  auto* focus = host_.Get<UiFocusSystem>();
  Button* b = focus ? focus->focused() : nullptr;
  UiRect* rect = b ? b->object().GetComponent<UiRect>() : nullptr;
  if (!rect) return;
  // A warm frame a little outside the button, drawn over everything.
  auto c = rect->WorldCorners();
  constexpr float gap = 4, width = 4;
  // Corners 0 and 2 are opposite; min and max keep lo below hi even when the rectangle is
  // mirrored.
  Vec2 lo{std::min(c[0].x, c[2].x) - gap, std::min(c[0].y, c[2].y) - gap};
  Vec2 hi{std::max(c[0].x, c[2].x) + gap, std::max(c[0].y, c[2].y) + gap};
  const Color colour{0.96f, 0.66f, 0.12f, 1.0f};
  // Sized for exactly four bars of 4 vertices and 6 indices; another bar needs larger arrays.
  PaintVertex v[16];
  int idx[24];
  int nv = 0, ni = 0;
  auto quad = [&](Vec2 a, Vec2 b2) {
    int n = nv;
    v[nv++] = {{a.x, a.y}, colour, {}};
    v[nv++] = {{b2.x, a.y}, colour, {}};
    v[nv++] = {{b2.x, b2.y}, colour, {}};
    v[nv++] = {{a.x, b2.y}, colour, {}};
    for (int i : {0, 1, 2, 0, 2, 3}) idx[ni++] = n + i;
  };
  quad({lo.x - width, lo.y - width}, {hi.x + width, lo.y});
  quad({lo.x - width, hi.y}, {hi.x + width, hi.y + width});
  // The side bars stop at lo.y and hi.y because the lower and upper bars already cover the
  // corners.
  quad({lo.x - width, lo.y}, {lo.x, hi.y});
  quad({hi.x, lo.y}, {hi.x + width, hi.y});
  painter_->Triangles(v, idx);
}

}  // namespace host
