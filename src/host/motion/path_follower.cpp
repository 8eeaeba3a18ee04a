/*
 * Turns speed and frame time into a signed step, settles the new distance at the path's ends by
 * the end mode, then places the object at the matching world point. The heading multiplies each
 * step, so a ping-pong turn reverses later steps while the speed stays as set. Without a usable
 * path nothing moves.
 */
#include "host/motion/path_follower.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/motion/path.h"

namespace host {

namespace {
constexpr std::array<const char*, 3> kEndModes = {"Stop", "Loop", "PingPong"};

bool Usable(Path* p) { return p && p->isActiveAndEnabled(); }
}  // namespace

void PathFollower::Describe(FieldVisitor& v) {
  v.Field("path", path);
  v.Field("speed", speed);
  v.Field("distance", distance);
  v.Field("endMode", endMode, kEndModes);
  v.Field("facePath", facePath);
}

void PathFollower::OnStart() {
  // The heading stands in for a step, so the object can face along the path from the start even at
  // speed 0.
  if (Path* p = path.get(); Usable(p)) Place(*p, static_cast<float>(heading_));
}

void PathFollower::OnFrame() { Advance(speed * Time::deltaTime()); }

void PathFollower::Advance(float step) {
  Path* p = path.get();
  if (!Usable(p)) return;
  float length = p->Length();
  if (length <= 0) {
    Place(*p, 0);
    return;
  }
  float travel = step * static_cast<float>(heading_);
  float d = distance + travel;
  switch (endMode) {
    case EndMode::Stop:
      d = std::clamp(d, 0.0f, length);
      break;
    case EndMode::Loop:
      // fmod keeps the sign of d: with length 10, -3 stays -3 and then becomes 7.
      d = std::fmod(d, length);
      if (d < 0) d += length;
      break;
    case EndMode::PingPong:
      // Reflect off the ends as often as the step needs (a step longer than the path included).
      while (d < 0 || d > length) {
        // With length 10, 12 reflects to 8 and -3 to 3; travel flips too, so the object faces the
        // way it now goes.
        d = d < 0 ? -d : 2 * length - d;
        heading_ = -heading_;
        travel = -travel;
      }
      break;
  }
  distance = d;
  Place(*p, travel);
}

// `travel` gives the way it faces; 0 keeps its rotation (a follower standing still).
void PathFollower::Place(Path& p, float travel) {
  distance = std::clamp(distance, 0.0f, p.Length());
  Vec3 at = p.PointAt(distance);
  transform().SetPosition(at);
  if (!facePath || travel == 0) return;
  Vec3 dir = p.DirectionAt(distance) * (travel < 0 ? -1.0f : 1.0f);
  if (dir.x * dir.x + dir.y * dir.y < 1e-10f) return;
  Vec3 e = transform().eulerAngles();
  transform().SetEulerAngles({e.x, e.y, std::atan2(dir.y, dir.x) * kRadToDeg});
}

}  // namespace host
