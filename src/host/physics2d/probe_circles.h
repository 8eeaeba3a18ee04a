#pragma once
// Small circles an actor carries as children (a sheep's left, middle and right feelers), asked
// every step whether something on the obstacle layers lies under them.
//
// Every probe's circle lies inside one circle round the owner that reaches past the farthest
// probe: when nothing is in that one, no probe can be blocked. Most of a flock grazes far from
// any fence, so most actors ask once instead of once a probe. How far the probes reach is
// measured again only when a probe is assigned anew or one of the owner's children moves.
#include <array>
#include <cstdint>

#include "host/core/ref.h"
#include "host/core/scene_object.h"

namespace host {

class ProbeCircles {
 public:
  static constexpr int kMost = 3;
  explicit ProbeCircles(float radius) : radius_(radius) {}

  float radius() const { return radius_; }
  // Whether anything on `mask` touches the circle at `probe` (none: nothing does).
  bool Blocked(const Ref<SceneObject>& probe, std::uint32_t mask) const;
  // Whether any of `probes` (children of `owner`, or anywhere) might be blocked; false means
  // none is.
  bool MayBeBlocked(const Transform& owner, const std::array<const Ref<SceneObject>*, kMost>& probes,
                    std::uint32_t mask) const;

 private:
  struct Reach {
    bool measured = false;
    bool elsewhere = false;  // a probe that is not a child of the owner: ask the probes directly
    float local = 0;         // before scale
    std::uint64_t childMoves = 0;
    std::array<const SceneObject*, kMost> probes{};
  };
  void Measure(const Transform& owner, const std::array<const Ref<SceneObject>*, kMost>& probes) const;

  float radius_;
  mutable Reach reach_;
};

}  // namespace host
