#pragma once
// Draws vector art ("art/dog.json") or a PNG picture ("art/bone.png") at its object, tinted.
// A picture is centred on the object, `pixelsPerUnit` of its pixels to a world unit.
#include <string>

#include "host/render/renderer.h"

namespace host {

class SpriteRenderer : public Renderer {
  HOST_COMPONENT(SpriteRenderer)
 public:
  std::string sprite;
  Color color;
  bool flipX = false;
  float pixelsPerUnit = 100;

  void Describe(FieldVisitor& v) override;
  void Draw(const DrawContext& ctx) override;

  void SetSprite(const std::string& path) { sprite = path; }
  void SetFlipX(bool flip) { flipX = flip; }
};

}  // namespace host
