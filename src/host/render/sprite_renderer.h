#pragma once
// Draws vector art ("art/dog.json") or a PNG picture ("art/bone.png") at its object, tinted.
// A picture is centred on the object, `pixelsPerUnit` of its pixels to a world unit.
#include <cstdint>
#include <string>

#include "host/render/renderer.h"

namespace host {

struct VectorArt;

class SpriteRenderer : public Renderer {
  HOST_COMPONENT(SpriteRenderer)
 public:
  std::string sprite;
  Color color;
  bool flipX = false;
  float pixelsPerUnit = 100;

  void Describe(FieldVisitor& v) override;
  void Draw(const DrawContext& ctx) override;
  std::uint64_t DrawStamp() override;

  void SetSprite(const std::string& path) { sprite = path; }
  void SetFlipX(bool flip) { flipX = flip; }

 private:
  // The art `sprite` names, read again only when the field changes.
  const VectorArt* Art();

  std::string shownSprite_;
  std::uint64_t artGeneration_ = 0;
  const VectorArt* art_ = nullptr;
  std::uint64_t spriteChanges_ = 0;
};

}  // namespace host
