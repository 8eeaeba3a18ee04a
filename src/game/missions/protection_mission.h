#pragma once
// A protection area: a wolf entering its trigger stops the level manager's whole object and
// shows the game-over screen. Nothing ever accomplishes it, so a level holding an active one
// is not won through its missions.
#include <vector>

#include "game/level/base_mission.h"
#include "host/core/scene_object.h"
#include "host/core/template_ref.h"

namespace game {

class GameManager;

class ProtectionMission : public BaseMission {
  HOST_COMPONENT(ProtectionMission)
 public:
  float missionTime = 50;
  host::Ref<host::SceneObject> TargetSheep;
  host::Ref<host::SceneObject> GameOverScreen;
  host::TemplateRef Wolf;
  std::vector<host::Ref<host::SceneObject>> SpawnPoints;
  float wolfMinSpd = 3;
  float wolfMaxSpd = 5;
  bool MissionComplete = false;
  host::Ref<GameManager> gm;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnTriggerBegin(host::Collider2D& other) override;
  bool Acomplish() override { return MissionComplete; }
};

}  // namespace game
