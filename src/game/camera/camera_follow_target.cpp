/*
 * Eases the camera toward the player each physics step, then confines it to a circle or rectangle;
 * targetX and targetY outlive the step, so an axis inside its margin keeps its last value.
 */
#include "game/camera/camera_follow_target.h"

#include <algorithm>
#include <cmath>

#include "host/core/time.h"

namespace game {

void CameraFollowTarget::OnCreate() {
  host::Vec3 p = transform().position();
  roundCenterPosition = {p.x, p.y};
  targetX = p.x;
  targetY = p.y;
}

static float Sign(float v) { return v < 0 ? -1.0f : 1.0f; }

void CameraFollowTarget::TrackPlayer() {
  host::SceneObject* target = player.get();
  if (!target) return;
  host::Vec3 cam = transform().position();
  host::Vec3 t = target->transform().position();
  float step = host::Time::fixedDeltaTime();
  // Camera at 0, player at 5, margin 2: the goal is 3, and smoothing 2 over a 0.02 s step gives
  // 0.12.
  if (xMargin < std::fabs(cam.x - t.x)) targetX = host::Lerp(cam.x, t.x + xMargin * Sign(cam.x - t.x), xSmooth * step);
  if (yMargin < std::fabs(cam.y - t.y)) targetY = host::Lerp(cam.y, t.y + yMargin * Sign(cam.y - t.y), ySmooth * step);
  if (isRound) {
    host::Vec2 offset = host::Vec2{targetX, targetY} - roundCenterPosition;
    if (offset.Length() > radius) offset = offset.Normalized() * radius;
    targetX = roundCenterPosition.x + offset.x;
    targetY = roundCenterPosition.y + offset.y;
  } else {
    // std::clamp requires the low bound not to exceed the high one, so corners entered the wrong
    // way round are sorted first.
    targetX = std::clamp(targetX, std::min(minXAndY.x, maxXAndY.x), std::max(minXAndY.x, maxXAndY.x));
    targetY = std::clamp(targetY, std::min(minXAndY.y, maxXAndY.y), std::max(minXAndY.y, maxXAndY.y));
  }
  transform().SetPosition({targetX, targetY, cam.z});
}

}  // namespace game
