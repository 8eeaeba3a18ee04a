#pragma once
// Releases wolves in timed waves from a ring of spawn points around one target sheep, and
// loses the level when any of them reaches a sheep. After the waves every wolf left is
// scared off and `fadeOut` is shown; what that does (ending the level) is its own business.
#include <vector>

#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/core/template_ref.h"

namespace game {

class GameManager;

class WolfSpawner : public host::Component {
  HOST_COMPONENT(WolfSpawner)
 public:
  host::Ref<host::SceneObject> TargetSheep;
  host::Ref<host::SceneObject> LoseScreen;
  host::Ref<GameManager> gameManager;
  host::TemplateRef WolfyPrefab;
  std::vector<host::Ref<host::SceneObject>> SpawnPoints;
  float placementRadius = 5;
  host::Ref<host::SceneObject> fadeOut;
  std::vector<host::Ref<host::SceneObject>> wolfes;
  float SpawnerDuration = 40;
  float WolfStartSpeed = 4;
  float BonusSpeedModifier = 0.01f;
  float BaseSpawnPeriod = 4;
  float SpawnPeriodModifier = -0.1f;
  int DifficultyCountModifier = 12;

  void Describe(host::FieldVisitor& v) override;
  void Validate(host::ContentRules& rules) override;
  void OnStart() override;

  host::Routine SpawnWolfes();
  void SpawnSingleWolf();
  void SpawnSingleWolf(int index);
  int SpawnCount() const;
  void PlaceDotsEqualDistance();
  void GameOverLost();

 private:
  // Why the waves cannot run with this content, or empty.
  std::string MissingContent() const;
  void Spawn(int index, host::Vec3 offset);
  bool lost_ = false;
};

}  // namespace game
