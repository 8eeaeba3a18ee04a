#pragma once
// The level screen's corral counter panel: it stays only on levels that have a corral. On a
// level without one (the wolves' fold) its "0/8" would count nothing.
#include "host/core/component.h"

namespace game {

class CorralProgress : public host::Component {
  HOST_COMPONENT(CorralProgress)
 public:
  void OnStart() override;
};

}  // namespace game
