#pragma once
// Marks a special level as entered: it then keeps no best time.
#include "host/core/component.h"

namespace game {

class UnlockSpecialLevel : public host::Component {
  HOST_COMPONENT(UnlockSpecialLevel)
 public:
  void Validate(host::ContentRules& rules) override;
  void OnStart() override;
};

}  // namespace game
