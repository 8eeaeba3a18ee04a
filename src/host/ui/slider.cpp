/*
 * Keeps a value within its limits and mirrors it in the anchors of the fill and handle rectangles.
 * A pointer press or drag becomes a fraction along the slider, then a value for SetValue, which
 * constrains, stores, redraws and only then notifies. OnCreate and SetValueWithoutNotify do the
 * same without notifying.
 */
#include "host/ui/slider.h"

#include <cmath>

#include "host/core/content_rules.h"
#include "host/core/scene_object.h"
#include "host/ui/pointer_event.h"

namespace host {

namespace {
constexpr const char* kDirections[] = {"leftToRight", "rightToLeft", "bottomToTop", "topToBottom"};
}

void Slider::Validate(ContentRules& rules) {
  if (maxValue < minValue) rules.Problem("maxValue", "must not be less than minValue");
}

void Slider::Describe(FieldVisitor& v) {
  v.Field("minValue", minValue);
  v.Field("maxValue", maxValue);
  v.Field("value", value);
  v.Field("wholeNumbers", wholeNumbers);
  v.Field("interactable", interactable);
  v.Field("direction", direction, kDirections);
  v.Field("fillRect", fillRect);
  v.Field("handleRect", handleRect);
  v.Field("onValueChanged", onValueChanged);
  v.Method("SetValue", this, &Slider::SetValue);
}

void Slider::OnCreate() {
  value = Constrain(value);
  UpdateVisuals();
}

float Slider::Constrain(float v) const {
  // Put in order first, because std::clamp is undefined when the lower limit is above the upper
  // one.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal limits pass Validate and would divide by zero here.
  if (maxValue == minValue) return 0;
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
  value = Constrain(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float next = Constrain(v);
  // Compared after constraining: with whole numbers, a drag from 3.1 to 3.4 stays at 3 and
  // notifies nobody.
  if (next == value) return;
  value = next;
  UpdateVisuals();
  CallArg arg;
  arg.kind = ArgKind::Float;
  arg.f = value;
  onValueChanged.Invoke(arg);
  // Loops over a copy, so a callback may add or remove callbacks without upsetting the loop.
  auto callbacks = onValueChangedCallbacks;
  for (auto& cb : callbacks)
    if (cb) cb(value);
}

void Slider::OnPointerDown(const PointerEvent& e) { SetFromPointer(e.position); }
void Slider::OnPointerDrag(const PointerEvent& e) { SetFromPointer(e.position); }

void Slider::SetFromPointer(Vec2 screen) {
  if (!interactable) return;
  UiRect* area = nullptr;
  // The handle's anchors are set as fractions of its parent, so the pointer is measured there too;
  // the slider's own rectangle is the fallback.
  if (UiRect* h = handleRect.get(); h && h->object().parentObject()) area = h->object().parentObject()->GetComponent<UiRect>();
  if (!area) area = object().GetComponent<UiRect>();
  if (!area) return;
  Vec2 local = area->ScreenPointToLocal(screen) - area->rectMin();
  Vec2 size = area->size();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  float span = vertical ? size.y : size.x;
  if (span <= 0) return;
  float t = Clamp01((vertical ? local.y : local.x) / span);
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  // With limits 0 and 10, a pointer a quarter of the way from the left gives 2.5, or 7.5 when the
  // direction is rightToLeft.
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  // Returns a reference, so the code below writes x or y alike and leaves the other axis as it
  // was.
  auto axis = [vertical](Vec2& v) -> float& { return vertical ? v.y : v.x; };
  if (UiRect* f = fillRect.get()) {
    Vec2 lo = f->anchorMin, hi = f->anchorMax;
    if (reverse) {
      // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1 instead of 0 to 0.3.
      axis(lo) = 1 - t;
      axis(hi) = 1;
    } else {
      axis(lo) = 0;
      axis(hi) = t;
    }
    f->anchorMin = lo;
    f->anchorMax = hi;
  }
  if (UiRect* h = handleRect.get()) {
    Vec2 lo = h->anchorMin, hi = h->anchorMax;
    axis(lo) = axis(hi) = reverse ? 1 - t : t;
    h->anchorMin = lo;
    h->anchorMax = hi;
  }
}

}  // namespace host
