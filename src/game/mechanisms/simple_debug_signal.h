#pragma once
// A signal a designer sets by hand (or through wired calls) to try a chain.
#include "game/mechanisms/activatable.h"

namespace game {

class SimpleDebugSignal : public host::Component, public ISignal {
  HOST_COMPONENT(SimpleDebugSignal)
 public:
  bool MySignal = false;

  void Describe(host::FieldVisitor& v) override {
    v.Field("MySignal", MySignal);
    v.Method("SetSignal", this, &SimpleDebugSignal::SetSignal);
  }
  bool CheckSignal() override { return MySignal; }
  void SetSignal(bool on) { MySignal = on; }
};

}  // namespace game
