/*
 * Looks up the level's GameManager once at start and ends the level when a collider tagged "wolf"
 * enters the area.
 */
#include "game/missions/protection_mission.h"

#include "game/level/game_manager.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/physics2d/collider2d.h"

namespace game {

void ProtectionMission::Describe(host::FieldVisitor& v) {
  v.Field("missionTime", missionTime);
  v.Field("TargetSheep", TargetSheep);
  v.Field("GameOverScreen", GameOverScreen);
  v.Field("Wolf", Wolf);
  v.Field("SpawnPoints", SpawnPoints);
  v.Field("wolfMinSpd", wolfMinSpd);
  v.Field("wolfMaxSpd", wolfMaxSpd);
}

void ProtectionMission::OnStart() { gm = host().scene().FindFirst<GameManager>(); }

void ProtectionMission::OnTriggerBegin(host::Collider2D& other) {
  if (!other.object().CompareTag("wolf")) return;
  // The two steps do not depend on each other: without a manager the screen still shows, and an
  // unset screen is logged after the manager has been stopped.
  if (GameManager* manager = gm.get()) manager->object().SetActive(false);
  if (host::SceneObject* screen = GameOverScreen.get()) screen->SetActive(true);
  else Problem("GameOverScreen is not set");
}

}  // namespace game
