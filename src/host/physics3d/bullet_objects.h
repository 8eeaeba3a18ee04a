#pragma once
// The Bullet side of bodies and colliders. Included only by the bridge's .cpp files.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "host/core/math.h"

namespace host {

class Body3D;
class Collider3D;
struct Body3DNative;

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) {
  return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
          static_cast<float>(q.w())};
}

// What a Bullet collision object's user index says it belongs to.
enum NativeKind : int { kNativeScenery = 1, kNativeTrigger = 2, kNativeBody = 3 };

struct Collider3DNative {
  Collider3D* owner = nullptr;
  Body3DNative* body = nullptr;  // the body it is part of (solid) or rides on (trigger)
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleIndexVertexArray> meshData;  // what a triangle shape reads
  std::vector<btScalar> meshVertices;
  std::vector<int> meshTriangles;
  // Its own object in the world: scenery and triggers. A body's solid is a child of its shape.
  std::unique_ptr<btCollisionObject> object;
  btVector3 center{0, 0, 0};                     // the shape's offset in its object's frame
  btTransform rel = btTransform::getIdentity();  // the shape's frame seen from the body's
  Vec3 scale{};
  std::uint64_t version = 0;  // transform version when last mirrored
  int layer = 0;
  int child = -1;  // its place in the body's compound shape
};

struct Body3DNative {
  Body3D* owner = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider3DNative*> solids;    // by compound child
  std::vector<Collider3DNative*> triggers;  // regions that ride on it
  std::uint64_t version = 0;                // transform version when last mirrored
  btTransform written = btTransform::getIdentity();  // pose last written to or read from the transform
  int layer = 0;
  bool massReported = false;
};

}  // namespace host
