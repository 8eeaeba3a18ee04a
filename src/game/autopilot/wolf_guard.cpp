#include "game/autopilot/wolf_guard.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/autopilot/turn.h"

namespace game {

using host::Vec2;

namespace {

Vec2 Centre(const std::vector<Vec2>& points) {
  Vec2 c{};
  for (Vec2 p : points) c = c + p;
  return points.empty() ? c : c / static_cast<float>(points.size());
}

// Distance from `c` to the segment a–b.
float SegmentDistance(Vec2 a, Vec2 b, Vec2 c) {
  Vec2 ab = b - a;
  float len2 = Dot(ab, ab);
  float t = len2 > 0 ? std::clamp(Dot(c - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (a + ab * t - c).Length();
}

}  // namespace

float WolfGuard::WayLength(Vec2 from, Vec2 centre, Vec2 to) const {
  if (SegmentDistance(from, to, centre) >= p_.round * 0.9f) return (to - from).Length();
  // Out to the round, along it, and out again.
  Vec2 a = from - centre, b = to - centre;
  float turn = std::fabs(std::atan2(a.x * b.y - a.y * b.x, Dot(a, b)));
  return std::fabs(a.Length() - p_.round) + p_.round * turn + std::fabs(b.Length() - p_.round);
}

Vec2 WolfGuard::MeetingPoint(Vec2 dog, Vec2 centre, const SeenWolf& wolf) const {
  // Walk the wolf's line in small steps of time; the first point the dog gets to first wins.
  const float dt = 0.05f;
  Vec2 last = wolf.at, closest = wolf.at;
  for (float t = 0; t < 20; t += dt) {
    Vec2 p = wolf.at + wolf.heading * (wolf.speed * t);
    float fromCentre = (p - centre).Length();
    if (fromCentre <= p_.round) return last;  // too late for any earlier point: block at the round
    last = p;
    if (fromCentre < (closest - centre).Length()) closest = p;
    if (fromCentre > p_.farthest) continue;
    if (WayLength(dog, centre, p) / p_.dogSpeed <= t) return p;
  }
  return closest;  // a line that passes the round by: where it comes nearest
}

Vec2 WolfGuard::RoundTheFold(Vec2 dog, Vec2 centre, Vec2 to) const {
  if (SegmentDistance(dog, to, centre) >= p_.round * 0.9f) return to;
  Vec2 fromCentre = dog - centre;
  if (fromCentre.Length() < 1e-3f) return to;
  Vec2 toDir = to - centre;
  float turn = std::atan2(fromCentre.x * toDir.y - fromCentre.y * toDir.x, Dot(fromCentre, toDir)) * host::kRadToDeg;
  float step = std::clamp(turn, -p_.sideStep, p_.sideStep);
  // Aim as far outside the round as the dog has come inside it, so it does not drift inwards.
  float out = p_.round + std::max(0.0f, p_.round - fromCentre.Length());
  return centre + Turn(fromCentre.Normalized(), step) * out;
}

Vec2 WolfGuard::Steer(Vec2 dog, const std::vector<Vec2>& sheep, const std::vector<SeenWolf>& wolves) {
  if (!hasHome_) SetHome(Centre(sheep));
  const Vec2 centre = home_;
  // The wolf that will be at the flock first, of those running at it.
  const SeenWolf* threat = nullptr;
  float soonest = std::numeric_limits<float>::max();
  for (const SeenWolf& w : wolves) {
    Vec2 in = centre - w.at;
    float d = in.Length();
    if (d < 1e-3f || Dot(in / d, w.heading) < p_.facingFlock) continue;
    float eta = d / std::max(w.speed, 0.1f);
    if (eta < soonest) {
      soonest = eta;
      threat = &w;
    }
  }
  Vec2 goal;
  bool chasing = false;
  if (threat) {
    mode_ = Mode::Guard;
    goal = MeetingPoint(dog, centre, *threat);
    // Close by, the wolf's way bends as the flock shifts: run at the wolf itself.
    if ((threat->at - dog).Length() < p_.chase) {
      goal = threat->at + threat->heading * (threat->speed * 0.2f);
      chasing = true;
    }
  } else {
    // No wolf coming: fetch the sheep farthest from home, if it has strayed.
    const Vec2* stray = nullptr;
    float worst = p_.stray;
    for (const Vec2& s : sheep) {
      float d = (s - centre).Length();
      if (d > worst) {
        worst = d;
        stray = &s;
      }
    }
    if (stray) {
      mode_ = Mode::Herd;
      goal = *stray + (*stray - centre).Normalized() * p_.behind;
    } else {
      mode_ = Mode::Wait;
      Vec2 out = dog - centre;
      goal = centre + (out.Length() > 1e-3f ? out.Normalized() : Vec2{0, -1}) * p_.round;
    }
  }
  target_ = goal;
  Vec2 step = (chasing ? goal : RoundTheFold(dog, centre, goal)) - dog;
  Vec2 stick = step * p_.gain;
  float len = stick.Length();
  return len > 1 ? stick / len : stick;
}

}  // namespace game
