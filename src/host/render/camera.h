#pragma once
// A perspective camera looking along its +z axis (the playfield is the z = 0 plane). The view
// is a 36 x 24 mm sensor behind a lens of `focalLength` mm; the sensor's width fills the
// screen's width. Screen points are pixels from the lower-left corner, y up.
#include <optional>

#include "host/core/component.h"
#include "host/core/math.h"

namespace host {

class Camera : public Component {
  HOST_COMPONENT(Camera)
 public:
  static constexpr float kSensorWidth = 36, kSensorHeight = 24;

  float focalLength = 50;  // mm
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float nearClip = 0.3f;

  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera on an object tagged "MainCamera", else the first enabled camera.
  static Camera* main();
  static Camera* MainOf(const Host& host);

  // x, y in pixels and z the depth in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // `screen.z` is the depth in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // Where the ray through a screen point meets the plane at height `planeZ`; the point at
  // the camera's own depth when the ray runs parallel to it.
  Vec3 ScreenToWorld(Vec2 screen, float planeZ = 0) const;
  // Screen pixels per world unit at a depth in front of the camera.
  float PixelsPerUnitAt(float depth) const;
  float aspect() const;
  Vec2 screenSize() const;
};

}  // namespace host
