#pragma once
// Base of everything drawn in the world (sprites, lines, particles, labels). The draw
// system draws enabled renderers on active objects through the main camera, sorted by
// `order`, then farther first, then creation order.
#include "host/core/component.h"
#include "host/render/mesh.h"

namespace host {

class Camera;
class Painter;

// The main camera and the painter of one frame, with projection helpers.
struct DrawContext {
  Painter& painter;
  const Camera& camera;
  // Screen point of a world point; false when it is behind the camera.
  bool Project(Vec3 world, Vec2& screen) const;
  // Projects a mesh given in `transform`'s local units (z = 0) and paints it tinted.
  void PaintLocalMesh(const Mesh& mesh, const Transform& transform, Color tint, bool flipX = false,
                      int picture = 0) const;
  // Projects a mesh placed at world point `origin` with its x and y axes along `ex`, `ey`.
  void PaintPlacedMesh(const Mesh& mesh, Vec3 origin, Vec3 ex, Vec3 ey, Color tint, int picture = 0) const;
  // The same, added to a screen mesh for painting in one go; false (nothing added) when
  // part of it is behind the camera.
  bool AppendPlacedMesh(const Mesh& mesh, Vec3 origin, Vec3 ex, Vec3 ey, Color tint, Mesh& out) const;
  void PaintScreenMesh(const Mesh& mesh, int picture = 0) const;
};

class Renderer : public Component {
  HOST_COMPONENT_BASE(Renderer)
 public:
  int order = 0;

  void Describe(FieldVisitor& v) override;
  // Derived classes that override these call them.
  void OnEnable() override;
  void OnDisable() override;

  virtual void Draw(const DrawContext& ctx) = 0;
};

Color Multiply(Color a, Color b);

}  // namespace host
