/*
 * When the dog touches the stick, runs the designer-wired calls first, then the callbacks
 * subscribed in code.
 */
#include "game/story/lake_stick.h"

#include "host/core/scene_object.h"
#include "host/physics2d/collider2d.h"

namespace game {

void LakeStick::OnTriggerBegin(host::Collider2D& other) {
  if (!other.object().CompareTag("player")) return;
  OnCompleteCalls.Invoke();
  OnComplete.Invoke();
}

}  // namespace game
