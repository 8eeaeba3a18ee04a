/*
 * Keeps a scroll offset in screen pixels and turns it into the content's anchored position. Wheel
 * turns, drags and reveals all end in ScrollBy, which limits the offset with maxOffset and lets
 * Place move the content relative to the position recorded in OnStart. OnLateFrame repeats this
 * with a zero step each frame. ClipOf and ScrollViewOf climb the parents to find the enabled views
 * whose content holds an object.
 */
#include "host/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "host/core/content_rules.h"
#include "host/core/scene_object.h"
#include "host/ui/pointer_event.h"
#include "host/ui/ui_rect.h"

namespace host {

namespace {

ScreenRect BoxOf(const UiRect& r) {
  auto c = r.WorldCorners();
  ScreenRect b{{c[0].x, c[0].y}, {c[0].x, c[0].y}};
  for (const Vec3& p : c) {
    b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y)};
    b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y)};
  }
  return b;
}

// An object counts as holding itself, which is why Validate tests separately for the view being
// its own content.
bool Holds(const SceneObject& ancestor, const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parentObject())
    if (p == &ancestor) return true;
  return false;
}

}  // namespace

void ScrollView::Describe(FieldVisitor& v) {
  v.Field("content", content);
  v.Field("horizontal", horizontal);
  v.Field("vertical", vertical);
  v.Field("wheelStep", wheelStep);
  v.Field("margin", margin);
}

void ScrollView::Validate(ContentRules& rules) {
  if (!content) rules.Problem("content", "must name the UI object the view scrolls");
  else if (!Holds(object(), content->object()) || &content->object() == &object())
    rules.Problem("content", "must be an object inside the scroll view, not the view itself");
  if (!horizontal && !vertical) rules.Problem("horizontal", "a scroll view must scroll horizontally, vertically or both");
}

void ScrollView::OnStart() {
  if (UiRect* c = content.get()) start_ = c->anchoredPosition();
  started_ = true;
}

// Ratio of the rectangle's screen width to its own width: 400 units shown across 800 pixels give
// 2. Without a rectangle, or with a width of zero, it falls back to 1 and so avoids the division.
float ScrollView::PixelsPerUnit() const {
  UiRect* own = object().GetComponent<UiRect>();
  if (!own || own->width() <= 0) return 1;
  ScreenRect w = BoxOf(*own);
  return (w.hi.x - w.lo.x) / own->width();
}

ScreenRect ScrollView::Window() const {
  UiRect* own = object().GetComponent<UiRect>();
  return own ? BoxOf(*own) : ScreenRect{};
}

Vec2 ScrollView::maxOffset() {
  UiRect* c = content.get();
  if (!c) return {};
  // The content's children where they stand at offset zero.
  bool any = false;
  ScreenRect all{};
  c->object().VisitTree(false, [&](const SceneObject& o) {
    // The content's own rectangle is left out, so its authored size does not affect how far the
    // view scrolls.
    if (&o == &c->object()) return true;
    if (UiRect* r = o.GetComponent<UiRect>(); r && r->width() > 0 && r->height() > 0) {
      ScreenRect b = BoxOf(*r);
      all = any ? ScreenRect{{std::min(all.lo.x, b.lo.x), std::min(all.lo.y, b.lo.y)},
                             {std::max(all.hi.x, b.hi.x), std::max(all.hi.y, b.hi.y)}}
                : b;
      any = true;
    }
    return true;
  });
  if (!any) return {};
  const ScreenRect w = Window();
  const float pad = margin * PixelsPerUnit();
  Vec2 m{};
  // Children are measured where they stand now, so adding the offset undoes the current scroll.
  // With the last edge at 1000, an offset of 100, the window's edge at 800 and a pad of 10, the
  // limit is 310.
  if (horizontal) m.x = std::max(0.0f, all.hi.x + offset_.x - w.hi.x + pad);
  // Screen y grows upward and scrolling on raises the content, so here the offset is subtracted to
  // find the lower edge at offset zero.
  if (vertical) m.y = std::max(0.0f, w.lo.y - (all.lo.y - offset_.y) + pad);
  return m;
}

void ScrollView::Place() {
  UiRect* c = content.get();
  // Before OnStart, start_ is still zero, and placing the content would overwrite its authored
  // position.
  if (!c || !started_) return;
  const float k = PixelsPerUnit();
  Vec2 at = start_;
  // The offset is in pixels and the anchored position in units, hence the division. A view scaled
  // to nothing gives k = 0 and leaves the content at its start.
  if (k > 0) at = {start_.x - offset_.x / k, start_.y + offset_.y / k};
  if (c->anchoredPosition() != at) c->SetAnchoredPosition(at);
}

void ScrollView::ScrollBy(Vec2 pixels) {
  Vec2 most = maxOffset();
  // maxOffset never returns a negative limit, which std::clamp needs for a valid range. An axis
  // that is switched off is held at zero.
  offset_ = {horizontal ? std::clamp(offset_.x + pixels.x, 0.0f, most.x) : 0.0f,
             vertical ? std::clamp(offset_.y + pixels.y, 0.0f, most.y) : 0.0f};
  Place();
}

void ScrollView::Wheel(float notches) {
  // With wheelStep 120 and 2 pixels per unit, one notch down (-1) gives +240 pixels, toward the
  // end.
  const float step = -notches * wheelStep * PixelsPerUnit();
  // One wheel scrolls whichever way the view goes, down first.
  ScrollBy(vertical ? Vec2{0, step} : Vec2{step, 0});
}

void ScrollView::Reveal(const ScreenRect& r) {
  const ScreenRect w = Window();
  const float pad = margin * PixelsPerUnit();
  Vec2 by{};
  if (horizontal) {
    // A right edge at 850 against a window ending at 800, with a pad of 10, asks for 60 pixels.
    // ScrollBy may grant less at the end of the range.
    if (r.hi.x > w.hi.x) by.x = r.hi.x - w.hi.x + pad;
    else if (r.lo.x < w.lo.x) by.x = r.lo.x - w.lo.x - pad;
  }
  if (vertical) {
    if (r.lo.y < w.lo.y) by.y = w.lo.y - r.lo.y + pad;
    else if (r.hi.y > w.hi.y) by.y = w.hi.y - r.hi.y - pad;
  }
  if (by.x != 0 || by.y != 0) ScrollBy(by);
}

void ScrollView::OnPointerDown(const PointerEvent&) {}

void ScrollView::OnPointerDrag(const PointerEvent& e) {
  // The content follows the finger: dragging left shows what lies to the right.
  ScrollBy({-e.delta.x, e.delta.y});
}

void ScrollView::OnLateFrame() {
  // Content that shrank (a language with shorter names, a larger screen) is pulled back in.
  ScrollBy({});
}

// The walk starts at the parent, so a view's window does not clip the view's own object. Windows
// that do not overlap give an inverted rectangle: x ranges 0 to 100 and 150 to 300 yield lo 150
// and hi 100, which contains no point.
std::optional<ScreenRect> ClipOf(const SceneObject& o) {
  std::optional<ScreenRect> clip;
  for (const SceneObject* p = o.parentObject(); p; p = p->parentObject()) {
    ScrollView* v = p->GetComponent<ScrollView>();
    // Objects under the view but outside its content, such as a frame around it, are not clipped
    // by it.
    if (!v || !v->isActiveAndEnabled() || !v->content || !Holds(v->content->object(), o)) continue;
    ScreenRect w = v->Window();
    clip = clip ? ScreenRect{{std::max(clip->lo.x, w.lo.x), std::max(clip->lo.y, w.lo.y)},
                             {std::min(clip->hi.x, w.hi.x), std::min(clip->hi.y, w.hi.y)}}
                : w;
  }
  return clip;
}

ScrollView* ScrollViewOf(const SceneObject& o) {
  for (const SceneObject* p = o.parentObject(); p; p = p->parentObject())
    if (ScrollView* v = p->GetComponent<ScrollView>(); v && v->isActiveAndEnabled() && v->content &&
                                                        Holds(v->content->object(), o))
      return v;
  return nullptr;
}

}  // namespace host
