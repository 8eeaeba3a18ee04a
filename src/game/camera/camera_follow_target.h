#pragma once
// Follows a target with a dead zone and keeps the camera inside a rectangle or a circle.
#include "host/core/component.h"
#include "host/core/scene_object.h"

namespace game {

class CameraFollowTarget : public host::Component {
  HOST_COMPONENT(CameraFollowTarget)
 public:
  host::Ref<host::SceneObject> player;
  float xMargin = 2;
  float yMargin = 2;
  float xSmooth = 2;
  float ySmooth = 2;
  host::Vec2 maxXAndY{};
  host::Vec2 minXAndY{};
  bool isRound = false;
  float radius = 3;
  float targetX = 0, targetY = 0;
  host::Vec2 roundCenterPosition{};

  void Describe(host::FieldVisitor& v) override {
    v.Field("player", player);
    v.Field("xMargin", xMargin);
    v.Field("yMargin", yMargin);
    v.Field("xSmooth", xSmooth);
    v.Field("ySmooth", ySmooth);
    v.Field("maxXAndY", maxXAndY);
    v.Field("minXAndY", minXAndY);
    v.Field("isRound", isRound);
    v.Field("radius", radius);
  }
  void OnCreate() override;
  void OnPhysicsStep() override { TrackPlayer(); }
  void TrackPlayer();
};

}  // namespace game
