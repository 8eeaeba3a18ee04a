#pragma once
// Text standing in the world at its object: `fontSize` is the height of a line in world
// units (times the object's scale); `alignment` says which point of the text sits on the object.
#include <string>

#include "host/render/painter.h"
#include "host/render/renderer.h"

namespace host {

class TextLabel3D : public Renderer {
  HOST_COMPONENT(TextLabel3D)
 public:
  std::string text;
  float fontSize = 0.5f;
  Color color;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool bold = false;

  void Describe(FieldVisitor& v) override;
  void Draw(const DrawContext& ctx) override;
  void SetText(const std::string& t) { text = t; }
};

}  // namespace host
