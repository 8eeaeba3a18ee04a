#pragma once
// The objects an actor has met through trigger contacts (a sheep's flockmates), each kept with
// the handle of the body it moves with, so that the sums an actor steers by are one pass over
// the world's dense body states instead of a walk through objects and components.
//
// The list keeps the order objects were added in and holds each at most once. An entry whose
// body has left the world since it was listed is read from its object; a destroyed entry ends
// the pass and is reported, so the owner decides what a vanished neighbour means.
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "host/core/math.h"
#include "host/core/pool.h"
#include "host/core/ref.h"
#include "host/core/scene_object.h"
#include "host/physics2d/body2d.h"

namespace host {

class NeighbourBodies {
 public:
  // Room for `n` entries from the start, from the block pool: a flock's lists then lie one
  // after the other in memory, and its step reads them in order.
  void Reserve(std::size_t n) { bodies_.reserve(n); }
  // Lists `o`, which moves with `body`; false when it is listed already.
  bool Add(SceneObject& o, const Body2D& body);
  // Takes `o` off the list; false when it was not on it.
  bool Remove(const SceneObject& o);
  void Clear() {
    objects_.clear();
    bodies_.clear();
  }
  bool Contains(const SceneObject& o) const;

  std::size_t size() const { return objects_.size(); }
  bool empty() const { return objects_.empty(); }
  const Ref<SceneObject>& operator[](std::size_t i) const { return objects_[i]; }
  auto begin() const { return objects_.begin(); }
  auto end() const { return objects_.end(); }

  struct Places {
    Vec3 position{};       // of every neighbour's position
    Vec3 closePosition{};  // of the positions of those nearer than the close radius
    int close = 0;         // how many those are
    bool gone = false;     // a listed neighbour was destroyed: the pass stopped there
    bool fromObjects = false;  // some neighbour's body had left the world: read from its object
    Vec2 velocity{};       // of every neighbour's velocity (Sum only)
  };
  // Sums over the list, in list order, of where the neighbours are, as physics last left them
  // in `states` (the world's body states; a flock lives in one plane: a neighbour is taken at
  // `own`'s height); a neighbour nearer `own` than `closeRadius` also counts as close. Places
  // change only when the world steps, so a flock may sum them on several threads at once.
  Places SumPlaces(const BodyStates& states, Vec3 own, float closeRadius) const { return Add<false>(states, own, closeRadius); }
  // The sum of the neighbours' velocities, in list order, as they are now: a neighbour that set
  // its velocity earlier in this step counts with the new one. Call it only when SumPlaces
  // found none gone.
  Vec2 SumVelocities(const BodyStates& states) const;
  // Both in one pass, each sum in the same order as the two passes take it.
  Places Sum(const BodyStates& states, Vec3 own, float closeRadius) const { return Add<true>(states, own, closeRadius); }

 private:
  struct Seen {
    Vec3 position;
    Vec2 velocity;
  };
  std::optional<Seen> FromObject(std::size_t i) const;
  template <bool kVelocities>
  Places Add(const BodyStates& states, Vec3 own, float closeRadius) const;

  std::vector<Ref<SceneObject>> objects_;
  std::vector<BodyHandle, PoolAllocator<BodyHandle>> bodies_;  // by entry, as objects_
};

// Inline: a flock sums every sheep's list every step. The sums stay in locals whose address
// never escapes, so the loops keep them in registers.
template <bool kVelocities>
inline NeighbourBodies::Places NeighbourBodies::Add(const BodyStates& states, Vec3 own, float closeRadius) const {
  Vec3 position{}, closePosition{};
  Vec2 velocity{};
  int close = 0;
  bool fromObjects = false;
  auto add = [&](Vec3 p, Vec2 v, float distance) {
    position += p;
    if (distance < closeRadius) {
      ++close;
      closePosition += p;
    }
    if constexpr (kVelocities) velocity += v;
  };
  const BodyHandle* handles = bodies_.data();
  for (std::size_t i = 0, n = objects_.size(); i < n; ++i) {
    if (const BodyState* s = states.Find(handles[i])) {
      // At the owner's height the height drops out of the distance exactly, so it is measured
      // in the plane.
      float dx = s->position.x - own.x, dy = s->position.y - own.y;
      add({s->position.x, s->position.y, own.z}, s->velocity, std::sqrt(dx * dx + dy * dy));
    } else if (std::optional<Seen> seen = FromObject(i)) {
      fromObjects = true;
      add(seen->position, seen->velocity, Distance(seen->position, own));
    } else {
      return {position, closePosition, close, true, fromObjects, velocity};
    }
  }
  return {position, closePosition, close, false, fromObjects, velocity};
}

inline Vec2 NeighbourBodies::SumVelocities(const BodyStates& states) const {
  Vec2 velocity{};
  const BodyHandle* handles = bodies_.data();
  for (std::size_t i = 0, n = objects_.size(); i < n; ++i) {
    if (const BodyState* s = states.Find(handles[i])) velocity += s->velocity;
    else if (std::optional<Seen> seen = FromObject(i)) velocity += seen->velocity;
  }
  return velocity;
}

}  // namespace host
