#pragma once
// Base of everything a canvas draws (images, texts). Its rectangle is the UiRect on the same
// object; `raycastTarget` graphics catch the pointer, even where they are transparent.
#include "host/core/component.h"
#include "host/core/math.h"

namespace host {

class Canvas;
class Painter;
class UiRect;

class Graphic : public Component {
  HOST_COMPONENT_BASE(Graphic)
 public:
  Color color;
  bool raycastTarget = true;

  void Describe(FieldVisitor& v) override;

  // A multiplier on `color` that widgets (a button's pressed look) set, leaving `color` alone.
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  Color drawColor() const;
  void SetAlpha(float a) { color.a = a; }

  UiRect* rect() const;
  Canvas* canvas() const;
  // Is the screen point on it, for the pointer hit test.
  virtual bool Raycast(Vec2 screen) const;
  virtual void Paint(Painter& painter) = 0;

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace host
