#pragma once
// What a player sees of the wolves: where each one is, which way it faces, and how fast it
// has been going since the last look.
#include <vector>

#include "game/autopilot/wolf_guard.h"
#include "host/core/host.h"
#include "host/core/ref.h"
#include "host/core/scene_object.h"

namespace game {

class WolfSight {
 public:
  // The wolves in the field now; `seconds` since the last look.
  void Look(host::Host& host, float seconds, std::vector<SeenWolf>& out);

 private:
  struct Seen {
    host::Ref<host::SceneObject> wolf;
    host::Vec2 at;
  };
  std::vector<Seen> last_;
  std::vector<Seen> now_;  // the look in progress
};

}  // namespace game
