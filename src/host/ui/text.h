#pragma once
// A UI text in its rectangle: `fontSize` in the rectangle's units, DejaVu Sans (bold when
// asked), broken into lines at the rectangle's width unless `wrap` is off.
#include <string>

#include "host/render/painter.h"
#include "host/ui/graphic.h"

namespace host {

class Text : public Graphic {
  HOST_COMPONENT(Text)
 public:
  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;

  void Describe(FieldVisitor& v) override;
  void Paint(Painter& painter) override;
  void SetText(const std::string& t) { text = t; }
};

}  // namespace host
