#pragma once
// Widens the view on screens wider than the reference aspect by shortening the focal length.
#include "host/core/component.h"

namespace host {
class Camera;
}

namespace game {

class PositionCamera : public host::Component {
  HOST_COMPONENT(PositionCamera)
 public:
  host::Ref<host::Camera> thisCamera;
  float focalLength = 0;
  float aspect = 0;
  float correction = -0.5f;
  float defaultFocalLength = 0;
  float defaultAspect = 1.7888889f;

  void Describe(host::FieldVisitor& v) override {
    v.Field("focalLength", focalLength);
    v.Field("correction", correction);
  }
  void OnStart() override;
  void OnPhysicsStep() override;
};

// A guide line for the level editor; it draws nothing while the game runs.
class DrawGizmo : public host::Component {
  HOST_COMPONENT(DrawGizmo)
 public:
  float length = 4;
  void Describe(host::FieldVisitor& v) override { v.Field("length", length); }
  // The guide's end point: `length` units from the object, opposite to (-sin θ, cos θ).
  host::Vec3 GuideEnd() const;
};

}  // namespace game
