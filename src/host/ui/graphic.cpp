/*
 * Gives graphics their shared fields, their drawn colour and a pointer test against their
 * rectangle.
 */
#include "host/ui/graphic.h"

#include "host/core/scene_object.h"
#include "host/render/renderer.h"
#include "host/ui/canvas.h"
#include "host/ui/ui_rect.h"

namespace host {

void Graphic::Describe(FieldVisitor& v) {
  v.Field("color", color);
  v.Field("raycastTarget", raycastTarget);
  v.Method("SetAlpha", this, &Graphic::SetAlpha);
}

// Multiplied at each call, so a change to either colour shows the next time it is asked for.
Color Graphic::drawColor() const { return Multiply(color, tint_); }
UiRect* Graphic::rect() const { return object().GetComponent<UiRect>(); }
Canvas* Graphic::canvas() const { return object().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 screen) const {
  // Without a rectangle it is never hit.
  UiRect* r = rect();
  return r && r->ContainsScreenPoint(screen);
}

}  // namespace host
