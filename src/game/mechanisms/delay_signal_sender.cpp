/*
 * Each activation replaces the countdown with a fresh one, so the signal never flickers between
 * them.
 */
#include "game/mechanisms/delay_signal_sender.h"

namespace game {

void DelaySignalSender::Describe(host::FieldVisitor& v) {
  v.Field("delayTime", delayTime);
  v.Method("Activate", this, &DelaySignalSender::Activate);
}

void DelaySignalSender::Activate() {
  // An earlier countdown left running would end the newer pulse too soon.
  StopAllRoutines();
  StartRoutine(ActivateSignalForDelayTime());
}

host::Routine DelaySignalSender::ActivateSignalForDelayTime() {
  signal = true;
  co_await host::Wait(delayTime);
  signal = false;
}

}  // namespace game
