#pragma once
// Ground of any form for things to land on and rays to hit: `vertices` in the object's frame
// and `triangles`, three vertex numbers each. As scenery it is the exact triangles; as part of
// a body it stands for the solid that wraps its vertices (Bullet moves no triangle soups).
#include <vector>

#include "host/physics3d/collider3d.h"

namespace host {

class MeshCollider3D : public Collider3D {
  HOST_COMPONENT(MeshCollider3D)
 public:
  void Describe(FieldVisitor& v) override;
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }
  void SetMesh(std::vector<Vec3> vertices, std::vector<int> triangles);
  void BuildShape(Shape3D& out, Vec3 scale) override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<int> triangles_;
};

}  // namespace host
