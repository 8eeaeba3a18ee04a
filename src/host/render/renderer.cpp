/*
 * Turns art and meshes placed in the world into screen triangles or a picture quad for the
 * painter. PaintArt and PaintLocalMesh reduce an object's pose to an origin and two axes;
 * PaintPlacedMesh then projects through AppendPlacedMesh into a buffer, which PaintScreenMesh
 * paints. The buffers lent by DrawScratch are cleared and refilled from call to call, so a mesh
 * held in its `placed` must not be handed in as the source.
 */
#include "host/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "host/core/transform.h"
#include "host/render/art_pictures.h"
#include "host/render/camera.h"
#include "host/render/enabled_list.h"
#include "host/render/painter.h"
#include "host/render/vector_art.h"

namespace host {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::uint64_t MixStamp(std::uint64_t h, std::uint64_t v) {
  // The result depends on the order of folding, so a stamp has to take its values in the same
  // order every time. Unsigned overflow simply wraps.
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

void Renderer::Describe(FieldVisitor& v) { v.Field("order", order); }
void Renderer::OnEnable() { EnabledList<Renderer>::Add(this); }
void Renderer::OnDisable() { EnabledList<Renderer>::Remove(this); }

bool DrawContext::Project(Vec3 world, Vec2& screen) const {
  Vec3 s = camera.WorldToScreenPoint(world);
  screen = {s.x, s.y};
  // Points nearer than the near plane count as behind too; `screen` is written either way.
  return s.z > camera.nearClip;
}

void DrawContext::PaintArt(const VectorArt& art, const Transform& t, Color tint, bool flipX) const {
  if (art.shapes.empty() || tint.a <= 0) return;
  Vec3 origin = t.TransformPoint({0, 0, 0});
  Vec3 ex = t.TransformPoint({flipX ? -1.0f : 1.0f, 0, 0}) - origin;
  Vec3 ey = t.TransformPoint({0, 1, 0}) - origin;
  Vec2 o, px, py;
  if (!Project(origin, o) || !Project(origin + ex, px) || !Project(origin + ey, py)) return;
  Vec2 ax = px - o, ay = py - o;

  // Art lying flat in front of a camera that looks straight at it shows as an affine map of
  // itself: a quad of its picture is exact. Anything tilted is drawn as triangles.
  bool flat = std::fabs(ex.z) + std::fabs(ey.z) < 1e-5f * (ex.Length() + ey.Length());
  Vec3 fwd = camera.transform().forward();
  flat = flat && std::fabs(fwd.x) < 1e-5f && std::fabs(fwd.y) < 1e-5f;
  if (flat) {
    Vec2 lo = o, hi = o;
    // All four corners are needed, since in rotated art any of them may be the outermost.
    for (Vec2 c : {art.min, Vec2{art.max.x, art.min.y}, art.max, Vec2{art.min.x, art.max.y}}) {
      Vec2 q = o + ax * c.x + ay * c.y;
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    Vec2 screen = painter.Size();
    if (hi.x < -1 || hi.y < -1 || lo.x > screen.x + 1 || lo.y > screen.y + 1) return;
  }
  // Pictures are made in output pixels, while the painter takes screen pixels: at scale 2 an axis
  // of 30 is asked for as 60, and the quad is divided back by 2.
  float scale = painter.PixelScale();
  ArtPictures::Shown shown;
  if (flat && pictures && pictures->Show(painter, art, o * scale, ax * scale, ay * scale, tint, shown)) {
    PaintPictureQuad(painter, shown.corner / scale, (shown.corner + shown.size) / scale,
                     shown.tinted ? Color{} : tint, shown.picture);
    return;
  }
  Mesh own;
  Mesh& mesh = scratch ? scratch->art : own;
  mesh.Clear();
  // The longer axis, in output pixels per unit of art, sets how finely curves are cut.
  TessellateArt(art, std::max(ax.Length(), ay.Length()) * scale, mesh);
  PaintPlacedMesh(mesh, origin, ex, ey, tint);
}

void DrawContext::PaintLocalMesh(const Mesh& mesh, const Transform& t, Color tint, bool flipX,
                                 int picture) const {
  if (mesh.Empty() || tint.a <= 0) return;
  // The object's pose is affine: three points give it, instead of a walk up per vertex.
  Vec3 origin = t.TransformPoint({0, 0, 0});
  Vec3 ex = t.TransformPoint({flipX ? -1.0f : 1.0f, 0, 0}) - origin;
  Vec3 ey = t.TransformPoint({0, 1, 0}) - origin;
  PaintPlacedMesh(mesh, origin, ex, ey, tint, picture);
}

void DrawContext::PaintPlacedMesh(const Mesh& mesh, Vec3 origin, Vec3 ex, Vec3 ey, Color tint,
                                  int picture) const {
  Mesh own;
  Mesh& out = scratch ? scratch->placed : own;
  out.Clear();
  if (AppendPlacedMesh(mesh, origin, ex, ey, tint, out)) PaintScreenMesh(out, picture);
}

bool DrawContext::AppendPlacedMesh(const Mesh& mesh, Vec3 origin, Vec3 ex, Vec3 ey, Color tint,
                                   Mesh& out) const {
  if (mesh.Empty() || tint.a <= 0) return false;
  // `out` may already hold other meshes, so indices are shifted by what was there: with 8 vertices
  // present, index 2 becomes 10.
  std::size_t base = out.vertices.size();
  for (const PaintVertex& v : mesh.vertices) {
    Vec2 s;
    // Nothing of a shape is drawn once any of it is behind the camera.
    if (!Project(origin + ex * v.position.x + ey * v.position.y, s)) {
      // Taking the vertices back is enough, as indices are added only once every vertex has
      // passed.
      out.vertices.resize(base);
      return false;
    }
    out.vertices.push_back({s, Multiply(v.color, tint), v.uv});
  }
  for (int i : mesh.indices) out.indices.push_back(static_cast<int>(base) + i);
  return true;
}

void DrawContext::PaintScreenMesh(const Mesh& mesh, int picture) const {
  if (!mesh.Empty()) painter.Triangles(mesh.vertices, mesh.indices, picture);
}

}  // namespace host
