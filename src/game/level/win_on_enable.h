#pragma once
// Ends the level with a win through the level manager when its object is shown (after
// `delay` seconds): the manager checks its missions as if one had reported. On a level with
// nothing to accomplish but getting this far, such as surviving the wolves, that is the win.
#include "host/core/component.h"

namespace game {

class WinOnEnable : public host::Component {
  HOST_COMPONENT(WinOnEnable)
 public:
  float delay = 0;

  void Describe(host::FieldVisitor& v) override;
  void OnEnable() override;

 private:
  host::Routine WinAfterDelay();
};

}  // namespace game
