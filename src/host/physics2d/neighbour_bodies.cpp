#include "host/physics2d/neighbour_bodies.h"

#include <algorithm>

#include "host/physics2d/physics_world.h"

namespace host {

bool NeighbourBodies::Contains(const SceneObject& o) const {
  return std::any_of(objects_.begin(), objects_.end(), [&](const Ref<SceneObject>& r) { return r.Is(&o); });
}

bool NeighbourBodies::Add(SceneObject& o, const Body2D& body) {
  if (Contains(o)) return false;
  objects_.push_back(&o);
  bodies_.push_back(body.handle());
  return true;
}

bool NeighbourBodies::Remove(const SceneObject& o) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const Ref<SceneObject>& r) { return r.Is(&o); });
  if (it == objects_.end()) return false;
  bodies_.erase(bodies_.begin() + (it - objects_.begin()));
  objects_.erase(it);
  return true;
}

// A neighbour whose body left the world since it was listed: where its object is now, and its
// body's velocity if it still has one. None: it is gone.
std::optional<NeighbourBodies::Seen> NeighbourBodies::FromObject(std::size_t i) const {
  SceneObject* o = objects_[i].get();
  if (!o) return std::nullopt;
  Body2D* b = o->GetComponentInParent<Body2D>();
  return Seen{o->transform().position(), b ? b->velocity() : Vec2{}};
}

}  // namespace host
