#pragma once
// Rewards a won level pays out; a Bone is one thrown bone the dog picks up.
#include "host/core/component.h"

namespace game {

class Reward : public host::Component {
  HOST_COMPONENT_BASE(Reward)
};

class Bone : public Reward {
  HOST_COMPONENT(Bone)
 public:
  void OnTriggerBegin(host::Collider2D& other) override;
};

}  // namespace game
