/*
 * Handles the player touching a bone: a sound, a report to the level manager if there is one, then
 * removal.
 */
#include "game/level/reward.h"

#include "game/level/game_manager.h"
#include "host/audio/audio.h"
#include "host/core/scene.h"
#include "host/physics2d/collider2d.h"

namespace game {

void Bone::OnTriggerBegin(host::Collider2D& other) {
  if (!other.object().CompareTag("player")) return;
  host::EffectOptions o;
  o.volume = 0.7f;
  host::Audio::PlayEffect("bone_pickup", o);
  if (GameManager* gm = GameManager::instance.get()) gm->RewardClaimed();
  // Comes last because it gives up the object this method runs on.
  object().scene().Destroy(object());
}

}  // namespace game
