/*
 * Checks the authored triangles and passes the usable ones on with scaled vertices. A bad triangle
 * costs only itself; when none is left the collider makes no shape.
 */
#include "host/physics3d/mesh_collider3d.h"

#include <cmath>
#include <string>

namespace host {

void MeshCollider3D::Describe(FieldVisitor& v) {
  Collider3D::Describe(v);
  v.Field("vertices", vertices_);
  v.Field("triangles", triangles_);
}

void MeshCollider3D::SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles) {
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  ShapeChanged();
}

void MeshCollider3D::BuildShape(Shape3D& out, Vec3 scale) {
  const int n = static_cast<int>(vertices_.size());
  if (triangles_.size() % 3 != 0)
    ReportBadField("triangles", "must hold three vertex numbers per triangle; the last " +
                                    std::to_string(triangles_.size() % 3) + " are left out");
  // Stops before an incomplete tail: seven numbers give the triangles at 0 and 3, and the seventh
  // is not read.
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
    if (a < 0 || a >= n || b < 0 || b >= n || c < 0 || c >= n) {
      ReportBadField("triangles", "names a vertex outside 0.." + std::to_string(n - 1) +
                                      " at " + std::to_string(t) + "; that triangle is left out");
      continue;
    }
    out.triangles.insert(out.triangles.end(), {a, b, c});
  }
  // Past this check there is at least one vertex, which the world's hull building relies on when
  // it takes the address of the first.
  if (out.triangles.empty()) {
    ReportBadField("triangles", "makes no triangle; the mesh is left out");
    return;
  }
  out.kind = Shape3D::Kind::Mesh;
  out.center = Scale(center(), scale);
  out.vertices.reserve(vertices_.size());
  // Vertices no triangle names are copied too, so the indices stay valid.
  for (const Vec3& v : vertices_) out.vertices.push_back(Scale(v, scale));
}

}  // namespace host
