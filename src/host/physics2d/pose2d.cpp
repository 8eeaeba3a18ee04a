#include "host/physics2d/pose2d.h"

#include "host/core/transform.h"

namespace host {

b2Transform PoseOf(const Transform& t) {
  Vec3 p = t.position();
  Quat q = t.rotation();
  // A pure turn about z (the usual case) reads straight off the quaternion.
  float angle = (q.x == 0 && q.y == 0) ? 2.0f * std::atan2(q.z, q.w) : t.eulerAngles().z * kDegToRad;
  return b2Transform(b2Vec2(p.x, p.y), b2Rot(angle));
}

void WritePose(Transform& t, b2Vec2 position, float angle, bool writeRotation) {
  t.SetPosition({position.x, position.y, t.position().z});
  if (!writeRotation) return;
  Quat q = t.rotation();
  if (q.x == 0 && q.y == 0) {
    t.SetRotation(Quat::AxisAngle({0, 0, 1}, angle * kRadToDeg));
  } else {
    Vec3 e = t.eulerAngles();
    t.SetRotation(Quat::Euler(e.x, e.y, angle * kRadToDeg));
  }
}

}  // namespace host
