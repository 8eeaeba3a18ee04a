#pragma once
// A chain: when activated (by another activator's wiring) it asks its signals, in order, and
// fires its own mechanisms only when each answers as its condition requires. Its signals come
// from a SignalBinder, its mechanisms from an ActivatorBinder.
#include <optional>
#include <vector>

#include "game/mechanisms/activators.h"

namespace game {

using SignalList = std::vector<ContractRef<ISignal>>;

class ChainChecker : public Activators, public IActivatable {
  HOST_COMPONENT(ChainChecker)
 public:
  std::optional<SignalList> signals;
  std::vector<bool> Conditions;

  void Describe(host::FieldVisitor& v) override;
  void Activate() override;
  bool CheckAllSignals();

 private:
  // Faulty wiring is logged once and the chain does not pass.
  bool Fault(const std::string& field, const std::string& what);
};

}  // namespace game
