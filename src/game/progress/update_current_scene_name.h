#pragma once
// Records the scene it is in as the player's current level, for scenes without a dog.
#include "host/core/component.h"

namespace game {

class UpdateCurrentSceneName : public host::Component {
  HOST_COMPONENT(UpdateCurrentSceneName)
 public:
  void OnStart() override;
};

// Sets the progress record's current level to the active scene, logs it and saves; nothing
// happens before a progress record exists.
void RecordCurrentScene(host::Host& host);

}  // namespace game
