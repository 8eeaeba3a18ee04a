#pragma once
// An empty component that scenes may carry: no fields, no behaviour.
#include "host/core/component.h"

namespace game {

class NewBehaviourScript : public host::Component {
  HOST_COMPONENT(NewBehaviourScript)
};

}  // namespace game
