#include "host/render/sprite_renderer.h"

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

void SpriteRenderer::Draw(const DrawContext& ctx) {
  if (sprite.empty()) return;
  if (IsVectorArtPath(sprite)) {
    if (const VectorArt* art = LoadVectorArt(sprite)) ctx.PaintLocalMesh(art->mesh, transform(), color, flipX);
    return;
  }
  PictureId pic = ctx.painter.Picture(sprite);
  if (!pic || pixelsPerUnit <= 0) return;
  Vec2 half = ctx.painter.PictureSize(pic) / (2 * pixelsPerUnit);
  Mesh quad;
  Color white;
  quad.Add({-half.x, -half.y}, white, {0, 1});
  quad.Add({half.x, -half.y}, white, {1, 1});
  quad.Add({half.x, half.y}, white, {1, 0});
  quad.Add({-half.x, half.y}, white, {0, 0});
  quad.Tri(0, 1, 2);
  quad.Tri(0, 2, 3);
  ctx.PaintLocalMesh(quad, transform(), color, flipX, pic);
}

}  // namespace host
