#include "host/physics2d/probe_circles.h"

#include <algorithm>
#include <cmath>

#include "host/physics2d/physics_queries.h"

namespace host {

bool ProbeCircles::Blocked(const Ref<SceneObject>& probe, std::uint32_t mask) const {
  SceneObject* p = probe.get();
  return p && Physics2D::OverlapCircle(p->transform().position().xy(), radius_, mask) != nullptr;
}

void ProbeCircles::Measure(const Transform& owner, const std::array<const Ref<SceneObject>*, kMost>& probes) const {
  Reach r;
  r.measured = true;
  r.childMoves = owner.childMoves();
  for (int i = 0; i < kMost; ++i) {
    r.probes[i] = probes[i]->assigned();
    SceneObject* p = probes[i]->get();
    if (!p) continue;  // gone for good: it reaches nothing
    if (p->transform().parent() != &owner) r.elsewhere = true;
    r.local = std::max(r.local, p->transform().localPosition().Length());
  }
  reach_ = r;
}

bool ProbeCircles::MayBeBlocked(const Transform& owner, const std::array<const Ref<SceneObject>*, kMost>& probes,
                                std::uint32_t mask) const {
  const Reach& r = reach_;
  bool stale = !r.measured || r.childMoves != owner.childMoves();
  for (int i = 0; i < kMost && !stale; ++i) stale = r.probes[i] != probes[i]->assigned();
  if (stale) Measure(owner, probes);
  if (r.elsewhere) return true;  // placed elsewhere: ask each probe
  float reach = r.local;
  // No scale on the way up stretches an offset by more than its largest factor.
  for (const Transform* t = &owner; t; t = t->parent()) {
    Vec3 s = t->localScale();
    reach *= std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  }
  constexpr float kRounding = 1e-3f;  // world positions and overlap tests round a little
  return Physics2D::OverlapCircle(owner.position().xy(), reach + radius_ + kRounding, mask) != nullptr;
}

}  // namespace host
