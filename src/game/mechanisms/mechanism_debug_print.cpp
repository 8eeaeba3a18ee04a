/*
 * Writes one fixed log line per activation and keeps no state.
 */
#include "game/mechanisms/mechanism_debug_print.h"

#include "host/core/log.h"

namespace game {

void MechanismDebugPrint::Activate() { host::Log::Info("SimpleActivation"); }

}  // namespace game
