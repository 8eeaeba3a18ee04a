/*
 * Moves an existing sheep to a random place at the start, then polls its distance from there in a
 * routine until it has strayed far enough. The routine then sets the sheep's wander weight once
 * and ends; it also ends if the sheep is gone.
 */
#include "game/actors/spawn_sheep_in_the_bush.h"

#include "game/actors/sheep_movement.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/scene_object.h"

namespace game {

void SpawnSheepInTheBush::Describe(host::FieldVisitor& v) {
  v.Field("Sheep", Sheep, host::Required{});
  v.Field("PossibleSpawnPoints", PossibleSpawnPoints, host::Required{});
}

void SpawnSheepInTheBush::OnStart() {
  if (!Sheep) {
    Problem("Sheep is not set; nothing is hidden");
    return;
  }
  if (PossibleSpawnPoints.empty()) {
    Problem("PossibleSpawnPoints is empty; the sheep stays where it is");
    return;
  }
  // The pick is used as an index just as it is, so this relies on Range leaving out its upper
  // bound for integers.
  int pick = host::Random::Range(0, static_cast<int>(PossibleSpawnPoints.size()));
  host::SceneObject* place = PossibleSpawnPoints[static_cast<std::size_t>(pick)].get();
  if (!place) {
    Problem("PossibleSpawnPoints[" + std::to_string(pick) + "] is missing; the sheep stays where it is");
    return;
  }
  // Set before the routine starts, because SetRandom measures the sheep's distance from this
  // point.
  startPosition = place->transform().position();
  Sheep->transform().SetPosition(startPosition);
  StartRoutine(SetRandom());
}

host::Routine SpawnSheepInTheBush::SetRandom() {
  for (;;) {
    co_await host::Wait(kLookSeconds);
    host::SceneObject* sheep = Sheep.get();
    if (!sheep) co_return;
    if (host::Distance(startPosition, sheep->transform().position()) > kReleaseDistance) {
      if (auto* m = sheep->GetComponent<SheepMovement>()) m->rand_weight = kReleasedWander;
      released_ = true;
      co_return;
    }
  }
}

}  // namespace game
