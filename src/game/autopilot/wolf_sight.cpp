#include "game/autopilot/wolf_sight.h"

#include <cmath>
#include <utility>

#include "host/core/scene.h"

namespace game {

using host::Vec2;

void WolfSight::Look(host::Host& host, float seconds, std::vector<SeenWolf>& out) {
  out.clear();
  now_.clear();
  for (host::SceneObject* w : host.scene().FindWithTag("wolf")) {
    if (!w->activeInHierarchy()) continue;
    Vec2 at = w->transform().position().xy();
    SeenWolf seen;
    seen.at = at;
    // A wolf faces the way it runs.
    float angle = w->transform().eulerAngles().z * host::kDegToRad;
    seen.heading = {std::cos(angle), std::sin(angle)};
    for (const Seen& s : last_)
      if (s.wolf.get() == w) {
        if (seconds > 0) seen.speed = (at - s.at).Length() / seconds;
        break;
      }
    out.push_back(seen);
    now_.push_back({w, at});
  }
  // The two lists trade places, so neither is allocated again once the wolves are counted.
  std::swap(last_, now_);
}

}  // namespace game
