#pragma once
// Conversions between the host's transforms and Box2D poses: the playfield is the z = 0 plane,
// a 2D pose is the world x, y and the rotation about z.
#include <box2d/box2d.h>

#include "host/core/math.h"

namespace host {

class Transform;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

b2Transform PoseOf(const Transform& t);
// Sets the world x, y and the rotation about z; z and the tilt about x and y stay.
void WritePose(Transform& t, b2Vec2 position, float angle, bool writeRotation);

inline bool SamePose(const b2Transform& a, const b2Transform& b) {
  return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

}  // namespace host
