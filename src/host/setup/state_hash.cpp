#include "host/setup/state_hash.h"

#include <cstdio>
#include <cstring>

#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/physics2d/body2d.h"
#include "host/physics3d/body3d.h"

namespace host {

namespace {

// FNV-1a over the exact bits, so that any difference at all shows.
struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  void Vec(Vec3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  void Float(float f) {
    if (f == 0) f = 0;  // -0 and +0 hash alike
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    Bytes(&u, sizeof u);
  }
};

}  // namespace

std::uint64_t StateHash(Host& host) {
  Fnv f;
  host.scene().VisitAll(true, [&](const SceneObject& o) {
    unsigned char active = o.activeInHierarchy() ? 1 : 0;
    f.Bytes(&active, 1);
    for (Body2D* b : o.GetComponents<Body2D>()) {
      Vec2 p = b->position(), v = b->velocity();
      f.Float(p.x);
      f.Float(p.y);
      f.Float(v.x);
      f.Float(v.y);
    }
    // A scene without 3D bodies hashes as it did before they existed.
    for (Body3D* b : o.GetComponents<Body3D>()) {
      Quat q = b->rotation();
      f.Vec(b->position());
      f.Vec({q.x, q.y, q.z});
      f.Float(q.w);
      f.Vec(b->velocity());
      f.Vec(b->angularVelocity());
    }
    return true;
  });
  return f.h;
}

std::string StateHashHex(Host& host) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(StateHash(host)));
  return buf;
}

}  // namespace host
