/*
 * Free functions that pass overlap queries to the current host's physics world. An overload
 * without a mask fills in the default layers and calls its masked twin, which looks up the world
 * and asks it. Without a host or a world a query finds nothing: null, a count of 0 or an empty
 * vector.
 */
#include "host/physics2d/physics_queries.h"

#include "host/core/host.h"
#include "host/physics2d/physics_world.h"

namespace host::Physics2D {
namespace {
// Looked up anew for each call and not cached, so a query follows whichever host is current.
const Physics2DWorld* World() {
  Host* h = Host::Current();
  return h ? h->Get<Physics2DWorld>() : nullptr;
}
}  // namespace

// Read at each query, so a changed queryLayers setting applies from the next one. The fallback
// without a world only completes the call, as the query then has nothing to search.
std::uint32_t DefaultLayers() {
  const auto* w = World();
  return w ? w->settings().queryLayers : kAllLayers;
}

Collider2D* OverlapCircle(Vec2 center, float radius) { return OverlapCircle(center, radius, DefaultLayers()); }

std::size_t OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out) {
  return OverlapCircleAll(center, radius, out, DefaultLayers());
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius) {
  return OverlapCircleAll(center, radius, DefaultLayers());
}

Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle) { return OverlapBox(center, size, angle, DefaultLayers()); }

std::size_t OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& out) {
  return OverlapBoxAll(center, size, angle, out, DefaultLayers());
}

std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle) {
  return OverlapBoxAll(center, size, angle, DefaultLayers());
}

Collider2D* OverlapPoint(Vec2 point) { return OverlapPoint(point, DefaultLayers()); }

std::size_t OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out) {
  return OverlapPointAll(point, out, DefaultLayers());
}

Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t mask) {
  const auto* w = World();
  return w ? w->OverlapCircle(center, radius, mask) : nullptr;
}

// Does not clear out, so a caller can gather several queries in one vector. The result is how far
// out grew: if it held 3 colliders and the query appends 2, this returns 2 and out holds 5.
std::size_t OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out, std::uint32_t mask) {
  std::size_t before = out.size();
  if (const auto* w = World()) w->OverlapCircleAll(center, radius, mask, out);
  return out.size() - before;
}

std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask) {
  std::vector<Collider2D*> out;
  // The argument order picks the appending overload; its count is dropped because the vector's
  // size says the same.
  OverlapCircleAll(center, radius, out, mask);
  return out;
}

Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, std::uint32_t mask) {
  const auto* w = World();
  return w ? w->OverlapBox(center, size, angle, mask) : nullptr;
}

std::size_t OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::vector<Collider2D*>& out, std::uint32_t mask) {
  std::size_t before = out.size();
  // The world takes the mask before out, the reverse of the order here.
  if (const auto* w = World()) w->OverlapBoxAll(center, size, angle, mask, out);
  return out.size() - before;
}

std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, std::uint32_t mask) {
  std::vector<Collider2D*> out;
  OverlapBoxAll(center, size, angle, out, mask);
  return out;
}

Collider2D* OverlapPoint(Vec2 point, std::uint32_t mask) {
  const auto* w = World();
  return w ? w->OverlapPoint(point, mask) : nullptr;
}

// Counts as the circle version does, by the growth of out, so what was in it beforehand is not
// included.
std::size_t OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, std::uint32_t mask) {
  std::size_t before = out.size();
  if (const auto* w = World()) w->OverlapPointAll(point, mask, out);
  return out.size() - before;
}

}  // namespace host::Physics2D
