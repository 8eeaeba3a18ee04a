/*
 * Compares each signal with the condition at the same index and fires the chain's mechanisms only
 * on a full match.
 */
#include "game/mechanisms/chain_checker.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void ChainChecker::Describe(host::FieldVisitor& v) {
  DescribeActivators(v);
  v.Field("Conditions", Conditions);
  v.Method("Activate", this, &ChainChecker::Activate);
}

void ChainChecker::Activate() {
  if (CheckAllSignals()) ActivateMechanisms();
}

bool ChainChecker::Fault(const std::string& field, const std::string& what) {
  Problem(field + ": " + what + "; the chain does not pass");
  return false;
}

bool ChainChecker::CheckAllSignals() {
  // An unset optional means no list was delivered; a delivered but empty list skips the loop and
  // passes.
  if (!signals) return Fault("signals", "no SignalBinder serves this chain");
  for (std::size_t i = 0; i < signals->size(); ++i) {
    // Tested inside the loop, so a mismatch at an earlier index returns before a short list is
    // reported; surplus conditions are ignored.
    if (i >= Conditions.size())
      return Fault("Conditions", "has " + std::to_string(Conditions.size()) + " entries for " +
                                     std::to_string(signals->size()) + " signals");
    // An empty slot (its binder named it) or a destroyed signal answers no condition.
    ISignal* s = (*signals)[i].get();
    if (!s || s->CheckSignal() != Conditions[i]) return false;
  }
  return true;
}

}  // namespace game
