#pragma once
// A line through a list of points, solid or dotted (dashes of `dashLength` with gaps of
// `gapLength`, in world units). Points are world positions, or local to the object when
// `useWorldSpace` is false.
#include <vector>

#include "host/render/renderer.h"

namespace host {

class LineRenderer : public Renderer {
  HOST_COMPONENT(LineRenderer)
 public:
  std::vector<Vec3> positions;
  float width = 0.1f;
  Color color;
  float dashLength = 0;  // 0: solid
  float gapLength = 0;
  bool useWorldSpace = true;

  void Describe(FieldVisitor& v) override;
  void Draw(const DrawContext& ctx) override;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void SetPositionCount(int n) { positions.resize(n > 0 ? n : 0); }
  void SetPosition(int index, Vec3 p);  // out of range: ignored
  Vec3 GetPosition(int index) const;    // out of range: (0, 0, 0)
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
};

}  // namespace host
