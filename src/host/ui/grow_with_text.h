#pragma once
// For a number that grows (a counter, the bones): keeps `text` on one line at its own font
// size by widening, as the text needs, both the text's rectangle and this object's, which
// frames it. Neither is ever narrower than it was made; the side nearer the rectangle's
// anchor stays put (a pill in the top-right corner grows to the left). `padding` is room kept
// on each side of the text, in the text's units. A text stretched across this rectangle
// grows with it.
#include "host/core/component.h"
#include "host/core/ref.h"
#include "host/core/math.h"

namespace host {

class Text;
class UiRect;

class GrowWithText : public Component {
  HOST_COMPONENT(GrowWithText)
 public:
  Ref<Text> text;
  float padding = 0;

  void Describe(FieldVisitor& v) override;
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  void Grow(UiRect& rect, float baseWidth, float width);
  float frameWidth_ = 0, textWidth_ = 0;  // as made
  std::string measured_;
  bool measuredOnce_ = false;
};

}  // namespace host
