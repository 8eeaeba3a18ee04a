#include "game/camera/camera_follow_target.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterCameraTypes() { host::ComponentRegistry::Instance().Add<CameraFollowTarget>(); }

}  // namespace game
