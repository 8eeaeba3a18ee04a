/*
 * Adds the camera components, the editor's guide line among them, to the shared component registry
 * in one call.
 */
#include "game/camera/camera_follow_target.h"
#include "game/camera/position_camera.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterCameraTypes() {
  auto& r = host::ComponentRegistry::Instance();
  r.Add<CameraFollowTarget>();
  r.Add<PositionCamera>();
  r.Add<DrawGizmo>();
}

}  // namespace game
