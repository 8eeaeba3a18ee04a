#pragma once
// The Wolves level's clock in the HUD: how long the flock must still be held, counted down to
// the end of the wolves' waves, as m:ss; gone once the waves are over or the level is decided.
#include "host/core/component.h"
#include "host/core/ref.h"

namespace host {
class Text;
}

namespace game {

class WolfSpawner;

class WolfClock : public host::Component {
  HOST_COMPONENT(WolfClock)
 public:
  host::Ref<WolfSpawner> spawner;
  host::Ref<host::Text> clockText;

  void Describe(host::FieldVisitor& v) override;
  void OnFrame() override;
};

}  // namespace game
