/*
 * Draws one sprite at its object's transform, tinted, as vector art or as a picture on a quad,
 * depending on the path. Art holds on to the vector art between draws, and DrawStamp folds the
 * transform and the drawn fields into one number that can be compared to notice a change.
 */
#include "host/render/sprite_renderer.h"

#include <bit>

#include "host/core/scene_object.h"
#include "host/render/painter.h"
#include "host/render/vector_art.h"

namespace host {

void SpriteRenderer::Describe(FieldVisitor& v) {
  Renderer::Describe(v);
  v.Field("sprite", sprite, ArtPath{});
  v.Field("color", color);
  v.Field("flipX", flipX);
  v.Field("pixelsPerUnit", pixelsPerUnit);
  v.Method("SetSprite", this, &SpriteRenderer::SetSprite);
  v.Method("SetFlipX", this, &SpriteRenderer::SetFlipX);
}

const VectorArt* SpriteRenderer::Art() {
  // A new art generation forces another load even when the path is the same. Both cases raise
  // spriteChanges_, which DrawStamp mixes in.
  if (sprite != shownSprite_ || artGeneration_ != VectorArtGeneration()) {
    shownSprite_ = sprite;
    artGeneration_ = VectorArtGeneration();
    art_ = IsVectorArtPath(sprite) ? LoadVectorArt(sprite) : nullptr;
    ++spriteChanges_;
  }
  return art_;
}

std::uint64_t SpriteRenderer::DrawStamp() {
  // Has to come first, as it may raise the spriteChanges_ used below.
  Art();
  const Transform& t = transform();
  std::uint64_t s = MixStamp(t.Version(), reinterpret_cast<std::uintptr_t>(t.parent()));
  s = MixStamp(s, spriteChanges_);
  // Floats go in by their bits, two to a 64-bit value, so even the smallest change of colour
  // counts.
  s = MixStamp(s, std::bit_cast<std::uint32_t>(color.r) | std::uint64_t{std::bit_cast<std::uint32_t>(color.g)} << 32);
  s = MixStamp(s, std::bit_cast<std::uint32_t>(color.b) | std::uint64_t{std::bit_cast<std::uint32_t>(color.a)} << 32);
  s = MixStamp(s, std::bit_cast<std::uint32_t>(pixelsPerUnit) | std::uint64_t{flipX} << 32);
  s = MixStamp(s, static_cast<std::uint32_t>(order));
  // A mixed value of 0 becomes 1, so the stamp is never 0.
  return s ? s : 1;
}

void SpriteRenderer::Draw(const DrawContext& ctx) {
  if (sprite.empty()) return;
  if (IsVectorArtPath(sprite)) {
    if (const VectorArt* art = Art()) ctx.PaintArt(*art, transform(), color, flipX);
    return;
  }
  PictureId pic = ctx.painter.Picture(sprite);
  if (!pic || pixelsPerUnit <= 0) return;
  // Half the size in world units: a picture 200 pixels wide at 100 per unit reaches 200 / 200 = 1
  // unit to either side.
  Vec2 half = ctx.painter.PictureSize(pic) / (2 * pixelsPerUnit);
  Mesh own;
  Mesh& quad = ctx.scratch ? ctx.scratch->art : own;
  quad.Clear();
  Color white;
  // The lower corners take v = 1, because a picture's rows run downwards from v = 0.
  quad.Add({-half.x, -half.y}, white, {0, 1});
  quad.Add({half.x, -half.y}, white, {1, 1});
  quad.Add({half.x, half.y}, white, {1, 0});
  quad.Add({-half.x, half.y}, white, {0, 0});
  quad.Tri(0, 1, 2);
  quad.Tri(0, 2, 3);
  ctx.PaintLocalMesh(quad, transform(), color, flipX, pic);
}

}  // namespace host
