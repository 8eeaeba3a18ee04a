/*
 * Fits root canvases to the screen and lists them and their graphics for drawing. Scale and
 * placement are worked out from the current screen size at each call, so a resize shows at the
 * next Layout. Layout places the canvas before it syncs the rectangles below, which sit under its
 * transform. A nested canvas takes its scale from the outermost one and is neither placed nor
 * listed itself.
 */
#include "host/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/render/enabled_list.h"
#include "host/ui/graphic.h"
#include "host/ui/ui_rect.h"

namespace host {

void Canvas::Describe(FieldVisitor& v) {
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
  v.Field("sortingOrder", sortingOrder);
}

void Canvas::OnEnable() {
  EnabledList<Canvas>::Add(this);
  Place();
}
void Canvas::OnDisable() { EnabledList<Canvas>::Remove(this); }

bool Canvas::isRootCanvas() const {
  for (SceneObject* o = object().parentObject(); o; o = o->parentObject())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  // The climb goes on after a hit, so the outermost canvas wins.
  for (SceneObject* o = object().parentObject(); o; o = o->parentObject())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
  Vec2 screen = Input::ScreenSize();
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // Example: a 960 x 1080 screen with a 1920 x 1080 reference gives w = -1 and h = 0. A match of 1
  // alone would pick 0, but the min takes -1, a factor of 0.5.
  float w = std::log2(screen.x / referenceResolution.x), h = std::log2(screen.y / referenceResolution.y);
  // Never so large that the reference rectangle leaves the screen: on a screen narrower or
  // taller than the reference, what was laid out to its edges stays on it.
  return std::exp2(std::min({w + (h - w) * Clamp01(matchWidthOrHeight), w, h}));
}

Vec2 Canvas::size() const {
  if (!isRootCanvas())
    if (auto* r = object().GetComponent<UiRect>()) return r->size();
  return Input::ScreenSize() / scaleFactor();
}

void Canvas::Place() {
  if (!isRootCanvas()) return;
  Transform& t = transform();
  Vec2 screen = Input::ScreenSize();
  float s = scaleFactor();
  Vec3 p{screen.x * 0.5f, screen.y * 0.5f, 0};
  if (t.position() != p) t.SetPosition(p);
  if (t.rotation() != Quat{}) t.SetRotation({});
  Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3{1, 1, 1};
  auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
  // The parent's scale is divided out so that the result on the screen is s: with s = 0.5 under a
  // parent scaled by 2, the local scale is 0.25.
  Vec3 local{div(s, parentScale.x), div(s, parentScale.y), div(1, parentScale.z)};
  if (t.localScale() != local) t.SetLocalScale(local);
}

void Canvas::Layout() {
  Place();
  object().VisitTree(true, [](const SceneObject& o) {
    o.ForEachComponent<UiRect>([](UiRect& r) { r.Sync(); });
    return true;
  });
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  object().VisitTree(false, [&](const SceneObject& o) {
    o.ForEachComponent<Graphic>([&](Graphic& g) {
      if (g.isActiveAndEnabled()) out.push_back(&g);
    });
    return true;
  });
}

void Canvas::InDrawingOrder(const Host& host, std::vector<Canvas*>& out) {
  out.clear();
  EnabledList<Canvas>::ForEachOf(host, [&](Canvas* c) {
    if (c->isRootCanvas()) out.push_back(c);
  });
  std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
    // The serial settles ties, since std::sort does not keep the order of equal elements.
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->object().serial() < b->object().serial();
  });
}

std::vector<Canvas*> Canvas::InDrawingOrder(const Host& host) {
  std::vector<Canvas*> out;
  InDrawingOrder(host, out);
  return out;
}

}  // namespace host
