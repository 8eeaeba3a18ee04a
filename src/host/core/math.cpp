/*
 * Converts between quaternions, axis angles and Euler degrees, and blends and compares rotations.
 */
#include "host/core/math.h"

namespace host {

Quat Quat::AxisAngle(Vec3 axis, float degrees) {
  Vec3 n = axis.Normalized();
  float h = degrees * kDegToRad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::Euler(Vec3 d) {
  // A turn about z alone (every turn in the plane): the other two factors are exactly 1.
  if (d.x == 0 && d.y == 0) return AxisAngle({0, 0, 1}, d.z).Normalized();
  Quat qx = AxisAngle({1, 0, 0}, d.x), qy = AxisAngle({0, 1, 0}, d.y), qz = AxisAngle({0, 0, 1}, d.z);
  return (qy * qx * qz).Normalized();
}

// fmod keeps the sign, so -90 becomes 270. Values a hair under 360 become 0, so rounding noise
// around zero does not read as a full turn.
static float Wrap360(float a) {
  a = std::fmod(a, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 359.9995f) a = 0;
  return a;
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sx = 2 * (w * x - y * z);
  // Rounding can push the sine past 1, where asin gives NaN.
  sx = std::clamp(sx, -1.0f, 1.0f);
  float ex, ey, ez;
  // With x near 90 degrees either way, y and z turn about the same axis, so y takes the whole turn
  // and z is set to 0.
  if (std::fabs(sx) > 0.99999f) {
    ex = std::asin(sx);
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  } else {
    ex = std::asin(sx);
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  }
  return {Wrap360(ex * kRadToDeg), Wrap360(ey * kRadToDeg), Wrap360(ez * kRadToDeg)};
}

Quat Lerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation; flipping b's sign picks the shorter way.
  float s = d < 0 ? -1.0f : 1.0f;
  Quat r{a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
         a.w + (s * b.w - a.w) * t};
  return r.Normalized();
}

float AngleBetween(Quat a, Quat b) {
  float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
  d = std::min(d, 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace host
