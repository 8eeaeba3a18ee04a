#include "host/render/renderer.h"

#include "host/core/transform.h"
#include "host/render/camera.h"
#include "host/render/enabled_list.h"

namespace host {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

void Renderer::Describe(FieldVisitor& v) { v.Field("order", order); }
void Renderer::OnEnable() { EnabledList<Renderer>::Add(this); }
void Renderer::OnDisable() { EnabledList<Renderer>::Remove(this); }

bool DrawContext::Project(Vec3 world, Vec2& screen) const {
  Vec3 s = camera.WorldToScreenPoint(world);
  screen = {s.x, s.y};
  return s.z > camera.nearClip;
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
  Mesh out;
  if (AppendPlacedMesh(mesh, origin, ex, ey, tint, out)) PaintScreenMesh(out, picture);
}

bool DrawContext::AppendPlacedMesh(const Mesh& mesh, Vec3 origin, Vec3 ex, Vec3 ey, Color tint,
                                   Mesh& out) const {
  if (mesh.Empty() || tint.a <= 0) return false;
  std::size_t base = out.vertices.size();
  for (const PaintVertex& v : mesh.vertices) {
    Vec2 s;
    // Nothing of a shape is drawn once any of it is behind the camera.
    if (!Project(origin + ex * v.position.x + ey * v.position.y, s)) {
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
