#pragma once
// A slider: pressing or dragging on it sets its value from the pointer's place along it
// (along the handle's parent rectangle when there is a handle, else its own). A change runs
// the designer-wired `onValueChanged` calls with the new value, then the C++ callbacks.
// The fill rectangle's far anchor and the handle's anchors follow the value.
#include <functional>
#include <vector>

#include "host/core/component.h"
#include "host/core/wired_calls.h"
#include "host/ui/ui_rect.h"

namespace host {

class Slider : public Component {
  HOST_COMPONENT(Slider)
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float minValue = 0;
  float maxValue = 1;
  float value = 0;  // set it with SetValue, so listeners hear of it
  bool wholeNumbers = false;
  bool interactable = true;
  Direction direction = Direction::LeftToRight;
  Ref<UiRect> fillRect;
  Ref<UiRect> handleRect;
  WiredCalls onValueChanged;
  std::vector<std::function<void(float)>> onValueChangedCallbacks;

  void Describe(FieldVisitor& v) override;
  void Validate(ContentRules& rules) override;
  void OnCreate() override;
  void OnLateFrame() override { UpdateVisuals(); }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerDrag(const PointerEvent& e) override;

  // Limited to [minValue, maxValue] (and rounded with wholeNumbers); listeners run only when
  // the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;

 private:
  float Constrain(float v) const;
  void SetFromPointer(Vec2 screen);
  void UpdateVisuals();
};

}  // namespace host
