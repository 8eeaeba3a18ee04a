/*
 * Converts between world points and screen pixels, and picks the camera a scene is seen through.
 * Both directions use the same scale, focal length over sensor width times screen width, which is
 * the number of pixels a unit covers at depth 1. Enabling and disabling keep the list that MainOf
 * searches up to date.
 */
#include "host/render/camera.h"

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/render/enabled_list.h"

namespace host {

void Camera::Describe(FieldVisitor& v) {
  v.Field("focalLength", focalLength);
  v.Field("backgroundColor", backgroundColor);
  v.Field("nearClip", nearClip);
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

Camera* Camera::main() {
  Host* h = Host::Current();
  return h ? MainOf(*h) : nullptr;
}

Camera* Camera::MainOf(const Host& host) {
  // "First" is creation order, whatever order the cameras were enabled in.
  Camera* tagged = nullptr;
  Camera* first = nullptr;
  // A null b loses to anything, so the first candidate is taken without a special case.
  auto earlier = [](Camera* a, Camera* b) { return !b || a->object().serial() < b->object().serial(); };
  for (Camera* c : EnabledList<Camera>::Of(host)) {
    if (c->object().CompareTag("MainCamera") && earlier(c, tagged)) tagged = c;
    if (earlier(c, first)) first = c;
  }
  return tagged ? tagged : first;
}

Vec2 Camera::screenSize() const { return host().screen().size(); }
float Camera::aspect() const {
  Vec2 s = screenSize();
  return s.x / s.y;
}

float Camera::PixelsPerUnitAt(float depth) const {
  // With a 50 mm lens on a screen 1800 pixels wide, f is 50 / 36 * 1800 = 2500, so at depth 10 a
  // unit covers 250 pixels.
  float f = std::max(focalLength, 0.01f) / kSensorWidth * screenSize().x;
  return depth > 1e-6f ? f / depth : 0;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& t = transform();
  Vec3 local = t.rotation().Inverse().Rotate(world - t.position());
  Vec2 s = screenSize();
  float f = std::max(focalLength, 0.01f) / kSensorWidth * s.x;
  // Keeps the division finite at the camera's own plane; the z returned is the unclamped depth,
  // negative for a point behind.
  float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
  return {s.x * 0.5f + local.x / z * f, s.y * 0.5f + local.y / z * f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec2 s = screenSize();
  float f = std::max(focalLength, 0.01f) / kSensorWidth * s.x;
  Vec3 local{(screen.x - s.x * 0.5f) / f * screen.z, (screen.y - s.y * 0.5f) / f * screen.z, screen.z};
  const Transform& t = transform();
  return t.rotation().Rotate(local) + t.position();
}

Vec3 Camera::ScreenToWorld(Vec2 screen, float planeZ) const {
  Vec3 origin = transform().position();
  Vec3 dir = ScreenToWorldPoint({screen.x, screen.y, 1}) - origin;
  if (std::fabs(dir.z) < 1e-6f) return ScreenToWorldPoint({screen.x, screen.y, 0});
  // From z = -10 with dir.z = 2, the plane z = 0 is 5 steps along; a plane behind the camera gives
  // a negative step.
  return origin + dir * ((planeZ - origin.z) / dir.z);
}

}  // namespace host
