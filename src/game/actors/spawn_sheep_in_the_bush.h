#pragma once
// Hides one sheep of the level at a hiding place picked at random when the level starts, and
// once the dog has driven it more than 5 units from there (looked at every 5 seconds), lets
// it wander as a sheep of the open field does. The hiding places are usually bushes drawn
// over the sheep.
#include <vector>

#include "host/core/component.h"
#include "host/core/math.h"
#include "host/core/ref.h"

namespace game {

class SpawnSheepInTheBush : public host::Component {
  HOST_COMPONENT(SpawnSheepInTheBush)
 public:
  static constexpr float kReleaseDistance = 5;
  static constexpr float kLookSeconds = 5;
  static constexpr float kReleasedWander = 0.8f;

  host::Ref<host::SceneObject> Sheep;
  std::vector<host::Ref<host::SceneObject>> PossibleSpawnPoints;
  host::Vec3 startPosition{};  // run-time: the hiding place picked at start

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;

  host::Routine SetRandom();
  bool released() const { return released_; }

 private:
  bool released_ = false;
};

}  // namespace game
