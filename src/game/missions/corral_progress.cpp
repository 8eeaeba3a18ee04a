/*
 * Looks for a SheepsInsideCorral once, at start, and switches its own object off when the search
 * finds none.
 */
#include "game/missions/corral_progress.h"

#include "game/missions/sheeps_inside_corral.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace game {

void CorralProgress::OnStart() {
  if (!host().scene().FindFirst<SheepsInsideCorral>(true)) object().SetActive(false);
}

}  // namespace game
