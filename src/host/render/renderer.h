#pragma once
// Base of everything drawn in the world (sprites, lines, particles, labels). The draw
// system draws enabled renderers on active objects through the main camera, sorted by
// `order`, then farther first, then creation order.
#include <cstdint>

#include "host/core/component.h"
#include "host/render/mesh.h"

namespace host {

class ArtPictures;
class Camera;
class Painter;
class Transform;
struct VectorArt;

// Buffers the drawing of a frame reuses, so that a sprite allocates nothing.
struct DrawScratch {
  Mesh art, placed;
};

// The main camera and the painter of one frame, with projection helpers.
struct DrawContext {
  Painter& painter;
  const Camera& camera;
  ArtPictures* pictures = nullptr;  // none: art is drawn as triangles every frame
  DrawScratch* scratch = nullptr;   // none: buffers of the call's own

  // Screen point of a world point; false when it is behind the camera.
  bool Project(Vec3 world, Vec2& screen) const;
  // Vector art at `transform`, tinted: one quad of its cached picture where it can be, else
  // its triangles cut for the size it shows. Nothing when it is off the screen.
  void PaintArt(const VectorArt& art, const Transform& transform, Color tint, bool flipX = false) const;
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
  // A fingerprint of everything that decides what Draw paints, given the camera; 0 when that
  // is not known (it may change every frame). Renderers whose fingerprint holds for a while
  // are drawn once into the background layer and left there until it changes.
  virtual std::uint64_t DrawStamp() { return 0; }

 private:
  friend class WorldDrawSystem;
  std::uint64_t lastStamp_ = 0;
  int stillFrames_ = 0;  // frames drawn with the same stamp
};

Color Multiply(Color a, Color b);

// Folds a value into a fingerprint.
std::uint64_t MixStamp(std::uint64_t stamp, std::uint64_t value);

}  // namespace host
