#include "game/level/reward.h"

#include "game/level/game_manager.h"
#include "host/core/scene.h"
#include "host/physics2d/collider2d.h"

namespace game {

void Bone::OnTriggerBegin(host::Collider2D& other) {
  if (!other.object().CompareTag("player")) return;
  if (GameManager* gm = GameManager::instance.get()) gm->RewardClaimed();
  object().scene().Destroy(object());
}

}  // namespace game
