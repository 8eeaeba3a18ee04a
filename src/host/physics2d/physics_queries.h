#pragma once
// Overlap queries against the running host's 2D world, triggers included. Results reflect the
// colliders as of the last physics step. "First" is the earliest-made collider that overlaps;
// "All" lists them in that order. Without a 2D world they find nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/core/math.h"

namespace host {

class Collider2D;

namespace Physics2D {

// Every layer except 2 ("Ignore Raycast").
constexpr std::uint32_t kDefaultLayerMask = ~(1u << 2);
constexpr std::uint32_t kAllLayers = ~0u;

Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t layerMask = kDefaultLayerMask);
// Appends to `out`; returns how many were appended.
std::size_t OverlapCircleAll(Vec2 center, float radius, std::vector<Collider2D*>& out,
                             std::uint32_t layerMask = kDefaultLayerMask);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask = kDefaultLayerMask);

// A box of `size` centred on `center`, turned by `angleDegrees`.
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::uint32_t layerMask = kDefaultLayerMask);
std::size_t OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::vector<Collider2D*>& out,
                          std::uint32_t layerMask = kDefaultLayerMask);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                       std::uint32_t layerMask = kDefaultLayerMask);

Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = kDefaultLayerMask);
std::size_t OverlapPointAll(Vec2 point, std::vector<Collider2D*>& out, std::uint32_t layerMask = kDefaultLayerMask);

}  // namespace Physics2D
}  // namespace host
