/*
 * Checks its content once at the start, then lets a single routine run the whole attack: timed
 * waves, three closing rounds over the spawn points, and the retreat. Each copied wolf gets the
 * shared target, the current speed and a callback into GameOverLost, and is kept in `wolfes` so
 * that the retreat or a loss can reach it. A loss stops the routine, so the retreat and the
 * fade-out never follow it.
 */
#include "game/actors/wolf_spawner.h"

#include <cstdio>

#include "game/actors/wolf.h"
#include "game/level/game_manager.h"
#include "host/content/instantiate.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/core/time.h"

namespace game {

void WolfSpawner::Describe(host::FieldVisitor& v) {
  v.Field("TargetSheep", TargetSheep, host::Required{});
  v.Field("LoseScreen", LoseScreen);
  v.Field("gameManager", gameManager);
  v.Field("WolfyPrefab", WolfyPrefab, host::Required{});
  v.Field("SpawnPoints", SpawnPoints, host::Required{});
  v.Field("placementRadius", placementRadius);
  v.Field("fadeOut", fadeOut);
  v.Field("SpawnerDuration", SpawnerDuration);
  v.Field("WolfStartSpeed", WolfStartSpeed);
  v.Field("BonusSpeedModifier", BonusSpeedModifier);
  v.Field("BaseSpawnPeriod", BaseSpawnPeriod);
  v.Field("SpawnPeriodModifier", SpawnPeriodModifier);
  v.Field("DifficultyCountModifier", DifficultyCountModifier, host::Min{1});
  v.Method("GameOverLost", this, &WolfSpawner::GameOverLost);
}

// Returns the first reason found, and OnStart starts nothing unless the result is empty. Later
// code leans on this: SpawnCount divides by DifficultyCountModifier, and the random pick needs at
// least one spawn point.
std::string WolfSpawner::MissingContent() const {
  if (!TargetSheep) return "TargetSheep is not set";
  if (!WolfyPrefab.IsSet()) return "WolfyPrefab is not set";
  if (SpawnPoints.empty()) return "SpawnPoints is empty";
  for (const auto& p : SpawnPoints)
    if (!p) return "SpawnPoints has a missing entry";
  if (DifficultyCountModifier <= 0) return "DifficultyCountModifier must be positive";
  return {};
}

void WolfSpawner::Validate(host::ContentRules& rules) {
  // The same rules the spawner keeps at its start, said by the checker before anyone plays.
  if (SpawnPoints.empty()) rules.Problem("SpawnPoints", "is empty; the wolves have nowhere to come from");
  // Reports each missing entry by its index, where MissingContent stops at the first.
  for (std::size_t i = 0; i < SpawnPoints.size(); ++i)
    if (!SpawnPoints[i]) rules.Problem("SpawnPoints/" + std::to_string(i), "is a missing entry");
}

void WolfSpawner::OnStart() {
  wolfes.clear();
  if (std::string why = MissingContent(); !why.empty()) {
    Problem(why + "; no wolves come");
    return;
  }
  StartRoutine(SpawnWolfes());
  PlaceDotsEqualDistance();
}

// Gives one wolf at first and one more for every DifficultyCountModifier seconds since the level
// loaded. With 12, 30 seconds give (30 + 12) / 12 = 3.5, cut to 3. The doubles keep the fraction
// until the final cast.
int WolfSpawner::SpawnCount() const {
  double t = host::Time::timeSinceLevelLoad();
  double m = DifficultyCountModifier;
  return static_cast<int>((t + m) / m);
}

// Keeps each point's direction from the sheep and changes only its distance. With the sheep at (0,
// 0) and a radius of 5, a point at (0, 8) moves to (0, 5). The ring is set once and does not
// follow the sheep.
void WolfSpawner::PlaceDotsEqualDistance() {
  host::SceneObject* sheep = TargetSheep.get();
  if (!sheep) return;
  host::Vec3 centre = sheep->transform().position();
  for (auto& p : SpawnPoints) {
    host::SceneObject* point = p.get();
    if (!point) continue;
    host::Vec3 dir = (point->transform().position() - centre).Normalized();
    point->transform().SetPosition(centre + dir * placementRadius);
  }
}

void WolfSpawner::SpawnSingleWolf() {
  float rx = static_cast<float>(host::Random::Range(-1, 1));
  float ry = static_cast<float>(host::Random::Range(-1, 1));
  Spawn(host::Random::Range(0, static_cast<int>(SpawnPoints.size())), {rx, ry, 0});
}

void WolfSpawner::SpawnSingleWolf(int index) { Spawn(index, {}); }

void WolfSpawner::Spawn(int index, host::Vec3 offset) {
  if (index < 0 || index >= static_cast<int>(SpawnPoints.size()) || !SpawnPoints[index]) {
    Problem("SpawnPoints has no entry " + std::to_string(index));
    return;
  }
  // Replaces whatever z the caller passed; the spawner's own z is added to the spawn point's.
  offset.z = transform().position().z;
  host::Vec3 at = SpawnPoints[index]->transform().position() + offset;
  host::SceneObject* copy = host::Instantiate(WolfyPrefab, at, host::Quat{});
  if (!copy) {
    Problem("WolfyPrefab could not be copied");
    return;
  }
  if (Wolf* wolf = copy->GetComponent<Wolf>()) {
    wolf->TargetSheep = TargetSheep;
    wolf->MaxSpeed = WolfStartSpeed;
    // The callback holds a Ref and looks it up when called, so a wolf that outlives its spawner
    // reports to no one.
    wolf->OnMeetSheep.Add([self = host::Ref<WolfSpawner>(this)] {
      if (WolfSpawner* s = self.get()) s->GameOverLost();
    });
  } else {
    Problem("WolfyPrefab carries no Wolf");
  }
  wolfes.push_back(copy);
}

host::Routine WolfSpawner::SpawnWolfes() {
  SpawnSingleWolf();
  // Checked only between waves, so a wave that has begun is finished even when the time runs out
  // during it.
  while (host::Time::timeSinceLevelLoad() < SpawnerDuration) {
    co_await host::Wait(BaseSpawnPeriod);
    // Only wolves spawned from here on are faster; those already running keep the speed they were
    // given.
    WolfStartSpeed += BonusSpeedModifier;
    // SpawnCount is asked again before each wolf, so a wave can grow while it is being released.
    for (int i = 0; i < SpawnCount(); ++i) {
      SpawnSingleWolf();
      // The period changes per wolf, not per wave: with -0.1, a wave of three makes the next wait
      // 0.3 seconds shorter.
      BaseSpawnPeriod += SpawnPeriodModifier;
      co_await host::Wait(0.6f);
    }
  }
  const int n = static_cast<int>(SpawnPoints.size());
  co_await host::Wait(4);
  // With six points this round uses 0, 2, 4 and the next one 5, 3, 1; the last round uses all of
  // them at once.
  for (int i = 0; i < n; i += 2) {
    SpawnSingleWolf(i);
    co_await host::Wait(0.4f);
  }
  co_await host::Wait(4);
  for (int i = n - 1; i > 0; i -= 2) {
    SpawnSingleWolf(i);
    co_await host::Wait(0.35f);
  }
  co_await host::Wait(4);
  for (int i = 0; i < n; ++i) SpawnSingleWolf(i);
  co_await host::Wait(2);
  // Entries may be empty by now, since scared wolves are destroyed after a while. A wolf still on
  // its way out ignores the second scare.
  for (auto& entry : wolfes) {
    host::SceneObject* o = entry.get();
    Wolf* wolf = o ? o->GetComponent<Wolf>() : nullptr;
    if (!wolf) continue;
    wolf->ChangeSpeedRunBack();
    wolf->HideArrow();
  }
  if (host::SceneObject* f = fadeOut.get()) f->SetActive(true);
  else Problem("the waves are over but fadeOut is not set");
}

void WolfSpawner::GameOverLost() {
  GameManager* gm = gameManager.get();
  // A level already won (the farmer may still be throwing), or whose manager has stopped, is decided.
  if (lost_ || (gm && (!gm->enabled() || gm->Won()))) return;
  // Set before anything else changes, so a second wolf reaching a sheep cannot lose the level
  // twice. Without a manager the loss still goes through.
  lost_ = true;
  char when[32];
  std::snprintf(when, sizeof when, "%.1f", host::Time::timeSinceLevelLoad());
  host::Log::Info("Level '" + host().activeSceneName() + "' lost at " + when + " s: a wolf reached a sheep");
  if (gm) gm->SetEnabled(false);
  if (host::SceneObject* lose = LoseScreen.get()) lose->SetActive(true);
  else Problem("LoseScreen is not set");
  // Ends SpawnWolfes wherever it is waiting, so no wolf is added after the ones below are switched
  // off.
  StopAllRoutines();
  for (auto& entry : wolfes)
    if (host::SceneObject* o = entry.get()) o->SetActive(false);
  SetEnabled(false);
  if (gm) {
    if (host::SceneObject* marker = gm->SelectorObject.get()) marker->SetActive(false);
    gm->LockPlayer = false;
  }
}

}  // namespace game
