#pragma once
// Overlap queries against the running host's 2D world, triggers included. Results reflect the
// colliders as of the last physics step. "First" is the earliest-made collider that overlaps;
// "All" lists them in that order. Without a 2D world they find nothing.
//
// A query given no layer mask looks at the default layers: the "queryLayers" of
// content/project.json (every layer when it names none).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/core/math.h"

namespace host {

class Collider2D;

namespace Physics2D {

constexpr std::uint32_t kAllLayers = ~0u;

// The default layers of the running host's 2D world.
std::uint32_t DefaultLayers();

Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask);
Collider2D* OverlapCircle(Vec2 center, float radius);
// Appends to `out`; returns how many were appended.
std::size_t OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out, std::uint32_t layerMask);
std::size_t OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius);

// A box of `size` centred on `center`, turned by `angleDegrees`.
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::uint32_t layerMask);
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees);
std::size_t OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::vector<Collider2D*>& out,
                          std::uint32_t layerMask);
std::size_t OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::vector<Collider2D*>& out);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::uint32_t layerMask);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees);

Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask);
Collider2D* OverlapPoint(Vec2 point);
std::size_t OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, std::uint32_t layerMask);
std::size_t OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out);

}  // namespace Physics2D
}  // namespace host
