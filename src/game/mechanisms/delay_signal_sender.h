#pragma once
// A pulse: on for `delayTime` seconds after the last activation, then off again.
#include "game/mechanisms/activatable.h"

namespace game {

class DelaySignalSender : public host::Component, public IActivatable, public ISignal {
  HOST_COMPONENT(DelaySignalSender)
 public:
  float delayTime = 1;

  void Describe(host::FieldVisitor& v) override;
  void Activate() override;
  bool CheckSignal() override { return signal; }
  host::Routine ActivateSignalForDelayTime();

 private:
  bool signal = false;
};

}  // namespace game
