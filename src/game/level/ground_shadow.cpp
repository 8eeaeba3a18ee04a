/*
 * Rebuilds the shadow's pose from its parent in each late frame. The scale and alpha read at start
 * are the full-size values every frame multiplies, so shrinking and fading never accumulate.
 */
#include "game/level/ground_shadow.h"

#include <algorithm>
#include <cmath>

#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/render/sprite_renderer.h"

namespace game {

namespace {

// Seen end-on the parent still casts a round blot, not a line.
constexpr float kShortest = 0.35f;

}  // namespace

void GroundShadow::OnStart() {
  baseScale_ = transform().localScale();
  if (auto* sprite = object().GetComponent<host::SpriteRenderer>()) baseAlpha_ = sprite->color.a;
  // Must follow the two reads above, because it overwrites the scale and alpha they take.
  OnLateFrame();
}

void GroundShadow::OnLateFrame() {
  host::Transform* parent = transform().parent();
  if (!parent) return;
  host::Vec3 at = parent->position();
  float height = std::max(0.0f, -at.z);  // the viewer, and up, is toward -z
  host::Vec3 axis = parent->right();
  float flat = std::sqrt(axis.x * axis.x + axis.y * axis.y);
  float yaw = flat > 1e-4f ? std::atan2(axis.y, axis.x) * host::kRadToDeg : 0.0f;
  // With fadeHeight 1.5, a height of 1.5 gives 0.5: half the alpha, and a size of 0.8.
  float near = 1.0f / (1.0f + height / fadeHeight);

  transform().SetPosition({at.x + slant.x * height, at.y + slant.y * height, 0});
  transform().SetRotation(host::Quat::Euler({0, 0, yaw}));
  float size = 0.6f + 0.4f * near;
  transform().SetLocalScale({baseScale_.x * std::max(flat, kShortest) * size, baseScale_.y * size, baseScale_.z});
  if (auto* sprite = object().GetComponent<host::SpriteRenderer>()) sprite->color.a = baseAlpha_ * near;
}

}  // namespace game
