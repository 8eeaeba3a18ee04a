/*
 * Computes a rectangle from its parent's and keeps the transform and the anchored position in
 * agreement. Sizes are not stored: each query climbs through the parents until it meets a root
 * canvas or an object without a rectangle. Sync must run after a parent changes size for the
 * position to catch up, while corners and hit tests use the transform as it stands.
 */
#include "host/ui/ui_rect.h"

#include "host/core/scene_object.h"
#include "host/ui/canvas.h"

namespace host {

namespace {
// The root canvas on this object, if any: its rectangle is the screen.
Canvas* RootCanvasOn(const SceneObject& o) {
  Canvas* c = o.GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

float Cross(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

void UiRect::Describe(FieldVisitor& v) {
  v.Field("anchorMin", anchorMin);
  v.Field("anchorMax", anchorMax);
  v.Field("pivot", pivot);
  v.Field("anchoredPosition", anchoredPosition_);
  v.Field("sizeDelta", sizeDelta);
}

Vec2 UiRect::size() const {
  if (Canvas* c = RootCanvasOn(object())) return c->size();
  Vec2 parent = ParentSize(nullptr);
  // With a parent 800 wide, anchors at 0.25 and 0.75 and a sizeDelta of 100, the width is 800 x
  // 0.5 + 100 = 500.
  return {parent.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, parent.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Vec2 UiRect::ParentSize(Vec2* parentPivot) const {
  if (parentPivot) *parentPivot = {0.5f, 0.5f};
  SceneObject* p = object().parentObject();
  if (!p) return {};
  if (Canvas* c = RootCanvasOn(*p)) return c->size();
  if (auto* r = p->GetComponent<UiRect>()) {
    if (parentPivot) *parentPivot = r->pivot;
    return r->size();
  }
  return {};
}

Vec2 UiRect::rectMin() const {
  Vec2 s = size();
  Vec2 pv = RootCanvasOn(object()) ? Vec2{0.5f, 0.5f} : pivot;
  return {-pv.x * s.x, -pv.y * s.y};
}

Vec2 UiRect::AnchorPoint() const {
  Vec2 pp;
  Vec2 ps = ParentSize(&pp);
  Vec2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  // Measured from the parent's pivot, the origin of local positions: anchor 0 in an 800 wide
  // parent with pivot 0.5 lies at -400.
  return {(a.x - pp.x) * ps.x, (a.y - pp.y) * ps.y};
}

void UiRect::Sync() {
  if (RootCanvasOn(object())) return;  // the canvas places itself
  Transform& t = transform();
  Vec3 local = t.localPosition();
  Vec2 anchor = AnchorPoint();
  // The transform wins only if it alone has changed since the last Sync; a changed field, or the
  // first placement, overrides it. With the anchor at -400, moving local x from -390 to -350 turns
  // an anchored 10 into 50.
  if (placed_ && anchoredPosition_ == lastField_ && local.xy() != lastLocal_) {
    // Moved through the transform (or given a new parent): the anchored position follows.
    anchoredPosition_ = local.xy() - anchor;
  }
  Vec2 want = anchor + anchoredPosition_;
  if (!placed_ || want != local.xy()) t.SetLocalPosition({want.x, want.y, local.z});
  placed_ = true;
  lastField_ = anchoredPosition_;
  lastLocal_ = want;
}

Vec2 UiRect::anchoredPosition() {
  Sync();
  return anchoredPosition_;
}

void UiRect::SetAnchoredPosition(Vec2 p) {
  // Takes in a pending transform move first. Otherwise setting the value the field already holds
  // would look like no change, and the second Sync would keep the move instead.
  Sync();
  anchoredPosition_ = p;
  Sync();
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  Vec2 mn = rectMin(), s = size();
  const Transform& t = transform();
  return {t.TransformPoint({mn.x, mn.y, 0}), t.TransformPoint({mn.x, mn.y + s.y, 0}),
          t.TransformPoint({mn.x + s.x, mn.y + s.y, 0}), t.TransformPoint({mn.x + s.x, mn.y, 0})};
}

Vec2 UiRect::ScreenPointToLocal(Vec2 screen) const {
  // Through the corners, so a flattened scale (z = 0) does not matter.
  auto c = WorldCorners();
  Vec2 o = c[0].xy(), ex = c[3].xy() - o, ey = c[1].xy() - o;
  float det = ex.x * ey.y - ex.y * ey.x;
  Vec2 mn = rectMin(), s = size();
  // A collapsed rectangle cannot be inverted, so its lower-left corner is the answer.
  if (std::fabs(det) < 1e-12f) return mn;
  Vec2 d = screen - o;
  // Solves d = u * ex + v * ey. For corners from x 100 to 300, screen x 150 gives u = 0.25; points
  // outside give values below 0 or above 1.
  float u = (d.x * ey.y - d.y * ey.x) / det, v = (ex.x * d.y - ex.y * d.x) / det;
  return {mn.x + u * s.x, mn.y + v * s.y};
}

bool UiRect::ContainsScreenPoint(Vec2 screen) const {
  auto c = WorldCorners();
  Vec2 q[4] = {c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()};
  // Its sign tells which way round the corners run, which flips when the rectangle is mirrored. A
  // point on an edge gives 0 and counts as inside.
  float area = Cross(q[0], q[1], q[2]);
  if (std::fabs(area) < 1e-9f) return false;  // a rectangle of no size
  for (int i = 0; i < 4; ++i) {
    float side = Cross(q[i], q[(i + 1) % 4], screen);
    if ((area > 0 && side < 0) || (area < 0 && side > 0)) return false;
  }
  return true;
}

Canvas* UiRect::canvas() const { return object().GetComponentInParent<Canvas>(); }

}  // namespace host
