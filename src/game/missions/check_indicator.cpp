/*
 * Takes the indicator's activeInHierarchy, so one hidden through a parent counts as hidden; an
 * unset indicator hides this object too.
 */
#include "game/missions/check_indicator.h"

#include "host/core/log.h"

namespace game {

void CheckIndicator::OnStart() {
  host::SceneObject* indicator = LockIndicator.get();
  if (!indicator) Problem("LockIndicator is not set");
  object().SetActive(indicator && indicator->activeInHierarchy());
}

}  // namespace game
