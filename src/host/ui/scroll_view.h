#pragma once
// A window onto content larger than itself: the UI under `content` is drawn and takes taps
// only inside this object's rectangle, and moves inside it when the pointer or a finger drags
// it, when the mouse wheel turns over it, and when the key or gamepad focus goes to a button
// that lies outside. The content never moves past its own first or last child: at the start
// its authored place shows, at the end its far edge meets the window's (with `margin` to
// spare). A press that drags further than a tap's slop is a scroll, not a click.
#include <optional>

#include "host/core/component.h"
#include "host/core/math.h"
#include "host/core/ref.h"

namespace host {

class SceneObject;
class UiRect;

// A rectangle on the screen, in pixels from the lower-left corner.
struct ScreenRect {
  Vec2 lo, hi;
  bool Contains(Vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
};

class ScrollView : public Component {
  HOST_COMPONENT(ScrollView)
 public:
  Ref<UiRect> content;
  bool horizontal = true;
  bool vertical = false;
  float wheelStep = 120;  // content units a wheel notch moves
  float margin = 10;      // content units kept beyond the last child

  void Describe(FieldVisitor& v) override;
  void Validate(ContentRules& rules) override;
  void OnStart() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;
  void OnLateFrame() override;

  // Moves the content by a wheel's turn: positive notches go back toward the start.
  void Wheel(float notches);
  // Moves the content by a distance in screen pixels (positive: toward the end).
  void ScrollBy(Vec2 pixels);
  // Moves the content as little as it takes to show the screen rectangle whole.
  void Reveal(const ScreenRect& r);
  // How far the content has moved from its start, and how far it can, in screen pixels.
  Vec2 offset() const { return offset_; }
  Vec2 maxOffset();
  // The window on the screen.
  ScreenRect Window() const;

 private:
  void Place();
  float PixelsPerUnit() const;
  Vec2 offset_{};
  Vec2 start_{};  // the content's anchored position at offset zero
  bool started_ = false;
};

// The screen rectangle an object is seen through: the overlap of the windows of every scroll
// view whose content holds it, or none when no scroll view holds it.
std::optional<ScreenRect> ClipOf(const SceneObject& o);
// The nearest scroll view whose content holds the object, or none.
ScrollView* ScrollViewOf(const SceneObject& o);

}  // namespace host
