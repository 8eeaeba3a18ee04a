#include "game/autopilot/wolf_sight.h"

#include <cmath>

#include "host/core/scene.h"

namespace game {

using host::Vec2;

void WolfSight::Look(host::Host& host, float seconds, std::vector<SeenWolf>& out) {
  out.clear();
  std::vector<Seen> now;
  for (host::SceneObject* w : host.scene().FindWithTag("wolf")) {
    if (!w->activeInHierarchy()) continue;
    Vec2 at = w->transform().position().xy();
    SeenWolf seen;
    seen.at = at;
    // A wolf faces the way it runs.
    float angle = w->transform().eulerAngles().z * host::kDegToRad;
    seen.heading = {std::cos(angle), std::sin(angle)};
    for (const Seen& s : last_)
      if (s.wolf.get() == w && seconds > 0) seen.speed = (at - s.at).Length() / seconds;
    out.push_back(seen);
    now.push_back({w, at});
  }
  last_ = std::move(now);
}

}  // namespace game
