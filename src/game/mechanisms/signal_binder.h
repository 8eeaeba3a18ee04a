#pragma once
// Wires a chain to its signals at scene start: element i of the chain's `signals` is the first
// signal on the i-th object of `Signals`.
#include <vector>

#include "game/mechanisms/chain_checker.h"
#include "host/core/component.h"

namespace game {

class SignalBinder : public host::Component {
  HOST_COMPONENT(SignalBinder)
 public:
  host::Ref<ChainChecker> Mychain;
  std::vector<host::Ref<host::SceneObject>> Signals;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void Bind();
};

}  // namespace game
