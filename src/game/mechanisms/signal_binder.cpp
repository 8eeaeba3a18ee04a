/*
 * Resolves the listed objects to signals and moves the result into a chain, replacing any earlier
 * list.
 */
#include "game/mechanisms/signal_binder.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void SignalBinder::Describe(host::FieldVisitor& v) {
  v.Field("Mychain", Mychain, host::Required{});
  v.Field("Signals", Signals);
  v.Method("Bind", this, &SignalBinder::Bind);
}

void SignalBinder::OnStart() { Bind(); }

void SignalBinder::Bind() {
  SignalList list = FirstOfEach<ISignal>(Signals, *this, "Signals", "signal");
  // Assigning engages the optional, which is how the chain can tell that it has been served.
  if (ChainChecker* chain = Mychain.get()) chain->signals = std::move(list);
  else Problem("Mychain is not set");
}

}  // namespace game
