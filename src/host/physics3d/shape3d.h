#pragma once
// A collider's shape as plain data, in its own object's frame and already scaled; the 3D
// world makes Bullet's shape from it.
#include <vector>

#include "host/core/math.h"

namespace host {

struct Shape3D {
  enum class Kind { None, Box, Sphere, Capsule, Plane, Mesh };
  Kind kind = Kind::None;  // None: the content made no shape
  Vec3 center{};           // offset of the shape in its object's frame
  Vec3 halfExtents{};      // Box
  float radius = 0;        // Sphere, Capsule
  float height = 0;        // Capsule: end to end, caps included
  int axis = 2;            // Capsule: 0 x, 1 y, 2 z
  std::vector<Vec3> vertices;  // Mesh
  std::vector<int> triangles;  // Mesh: three vertex numbers per triangle, all in range
};

}  // namespace host
