/*
 * Captures the camera's focal length at start and recomputes it every physics step from the
 * current screen aspect, so a resized window takes effect without a restart.
 */
#include "game/camera/position_camera.h"

#include <cmath>

#include "host/core/scene_object.h"
#include "host/input/input.h"
#include "host/render/camera.h"

namespace game {

void PositionCamera::OnStart() {
  thisCamera = object().GetComponent<host::Camera>();
  int h = host::Input::ScreenHeight();
  // Whole-number division here, as at the first start; the first physics step replaces it.
  aspect = h > 0 ? static_cast<float>(host::Input::ScreenWidth() / h) : 0;
  if (thisCamera) defaultFocalLength = thisCamera->focalLength;
  defaultAspect = 1.7888889f;
}

void PositionCamera::OnPhysicsStep() {
  host::Camera* cam = thisCamera.get();
  if (!cam) return;
  float a = host::Input::ScreenHeight() > 0
                ? static_cast<float>(host::Input::ScreenWidth()) / static_cast<float>(host::Input::ScreenHeight())
                : defaultAspect;
  aspect = a;
  float f = defaultFocalLength;
  // Starts from the stored default each step, so the change does not accumulate; the negative
  // default correction shortens it: aspect 2 gives 4 * 1.25 * -0.5, about 2.5 less.
  if (a > defaultAspect) f += a * a * (a / defaultAspect) * (a / defaultAspect) * correction;
  cam->focalLength = f;
}

host::Vec3 DrawGizmo::GuideEnd() const {
  float t = transform().eulerAngles().z * 0.017453292f;
  host::Vec3 dir{std::sin(t), -std::cos(t), 0};
  return transform().position() + dir * length;
}

}  // namespace game
