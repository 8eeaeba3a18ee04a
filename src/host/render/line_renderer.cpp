/*
 * Turns a list of points into a screen mesh in three steps: points to world space, the line cut
 * into dashes there, and each piece projected and widened into a polyline. Cutting before
 * projection keeps dash lengths in world units, so they shrink with distance as the line does.
 */
#include "host/render/line_renderer.h"

#include "host/core/transform.h"
#include "host/render/camera.h"

namespace host {

void LineRenderer::Describe(FieldVisitor& v) {
  Renderer::Describe(v);
  v.Field("positions", positions);
  v.Field("width", width, Min{0});
  v.Field("color", color);
  v.Field("dashLength", dashLength, Min{0});
  v.Field("gapLength", gapLength, Min{0});
  v.Field("useWorldSpace", useWorldSpace);
}

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index >= 0 && index < positionCount()) positions[index] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[index] : Vec3{};
}

void LineRenderer::Draw(const DrawContext& ctx) {
  if (positions.size() < 2 || width <= 0 || color.a <= 0) return;
  std::vector<Vec3> world;
  world.reserve(positions.size());
  for (Vec3 p : positions) world.push_back(useWorldSpace ? p : transform().TransformPoint(p));

  // Pieces of the line in world space: the whole line, or its dashes.
  std::vector<std::vector<Vec3>> pieces;
  // Without both a dash and a gap length there is no pattern; this also keeps the loop below from
  // running with steps of 0.
  if (dashLength <= 0 || gapLength <= 0) {
    pieces.push_back(world);
  } else {
    bool inDash = true;
    float left = dashLength;  // of the current dash or gap
    std::vector<Vec3> piece{world[0]};
    for (std::size_t i = 0; i + 1 < world.size(); ++i) {
      Vec3 a = world[i], b = world[i + 1];
      float len = Distance(a, b), at = 0;
      // Dash 1 and gap 0.5 on a segment of length 2 give a dash from 0 to 1, then one begun at
      // 1.5. A segment of length 0 never enters the loop, so at / len is not a division by zero.
      while (len - at > left) {
        at += left;
        Vec3 p = a + (b - a) * (at / len);
        if (inDash) {
          piece.push_back(p);
          pieces.push_back(std::move(piece));
          piece.clear();
        } else {
          piece = {p};
        }
        inDash = !inDash;
        left = inDash ? dashLength : gapLength;
      }
      // The unused part of a dash or gap carries over to the next segment, so the pattern runs on
      // around corners.
      left -= len - at;
      if (inDash) piece.push_back(b);
    }
    if (inDash && piece.size() >= 2) pieces.push_back(std::move(piece));
  }

  Mesh mesh;
  for (const auto& piece : pieces) {
    std::vector<Vec2> screen;
    float depth = 0;
    for (Vec3 p : piece) {
      Vec2 s;
      // One point that cannot be projected drops the whole line, not just its piece.
      if (!ctx.Project(p, s)) return;
      screen.push_back(s);
      depth += ctx.camera.WorldToScreenPoint(p).z;
    }
    // Each piece gets one width, taken at its mean depth, so a solid line running into the
    // distance does not taper while its dashes step down in size.
    depth /= static_cast<float>(piece.size());
    AddPolyline(mesh, screen, width * ctx.camera.PixelsPerUnitAt(depth), color);
  }
  ctx.PaintScreenMesh(mesh);
}

}  // namespace host
