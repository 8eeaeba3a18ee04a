#pragma once
// A rectangle of the UI, laid out in its parent's rectangle (a parent UiRect, or the canvas):
//   size = parent size x (anchorMax - anchorMin) + sizeDelta
//   the pivot sits at anchoredPosition from the anchor point lerp(anchorMin, anchorMax, pivot)
// The object's transform holds the result, so code may move a UI object through its
// transform or through its anchored position; either way the other follows. When the parent
// changes size the anchored position is kept. A root canvas's own UiRect is the screen.
#include <array>

#include "host/core/component.h"
#include "host/core/math.h"

namespace host {

class Canvas;

class UiRect : public Component {
  HOST_COMPONENT(UiRect)
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};

  void Describe(FieldVisitor& v) override;
  void OnCreate() override { Sync(); }

  Vec2 anchoredPosition();
  void SetAnchoredPosition(Vec2 p);
  // Width and height in the object's own units.
  Vec2 size() const;
  float width() const { return size().x; }
  float height() const { return size().y; }
  // The rectangle in local units: its lower-left corner relative to the pivot, and its size.
  Vec2 rectMin() const;
  // Corners in world space (screen pixels under a canvas): lower-left, upper-left,
  // upper-right, lower-right.
  std::array<Vec3, 4> WorldCorners() const;
  // The local point (relative to the pivot) under a screen point.
  Vec2 ScreenPointToLocal(Vec2 screen) const;
  bool ContainsScreenPoint(Vec2 screen) const;
  Canvas* canvas() const;  // the canvas it is under, or none

  // Brings the transform and the anchored position in line; the canvas calls it every frame.
  void Sync();

 private:
  Vec2 ParentSize(Vec2* parentPivot) const;
  Vec2 AnchorPoint() const;

  Vec2 anchoredPosition_{};
  bool placed_ = false;
  Vec2 lastField_{}, lastLocal_{};
};

}  // namespace host
