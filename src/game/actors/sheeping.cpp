/*
 * Checks that both references are set, then runs one routine that waits, copies the sheep template
 * beside the spawn point and repeats until the count is reached. The spawn point's position is
 * read anew for each sheep, so moving it moves the later releases.
 */
#include "game/actors/sheeping.h"

#include "host/audio/audio.h"
#include "host/content/instantiate.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/scene_object.h"

namespace game {

void Sheeping::Describe(host::FieldVisitor& v) {
  v.Field("SpawnPoint", SpawnPoint, host::Required{});
  v.Field("Sheep", Sheep, host::Required{});
  v.Field("count", count, host::Min{1});
  v.Field("TimeStep", TimeStep);
  v.Field("InitDelay", InitDelay);
  v.Field("releaseBleats", releaseBleats);
}

void Sheeping::OnStart() {
  if (!SpawnPoint) {
    Problem("SpawnPoint is not set; no sheep are released");
    return;
  }
  if (!Sheep.IsSet()) {
    Problem("Sheep is not set; no sheep are released");
    return;
  }
  StartRoutine(SpawnSheeps());
}

host::Routine Sheeping::SpawnSheeps() {
  co_await host::Wait(InitDelay);
  for (int i = 0; i < count; ++i) {
    // The spawn point may have gone with its object while we waited.
    host::SceneObject* at = SpawnPoint.get();
    if (!at) co_return;
    // Each offset runs from -0.4 to 0.6, so the sheep don't all stack on one spot and lean
    // slightly towards positive x and y; a draw of 0.9 gives 0.5.
    float x = host::Random::Range(0.0f, 1.0f) - 0.4f;
    float y = host::Random::Range(0.0f, 1.0f) - 0.4f;
    host::Transform& t = at->transform();
    host::Instantiate(Sheep, t.position() + host::Vec3{x, y, 0}, t.rotation());
    ++released_;
    if (!releaseBleats.empty()) {
      host::EffectOptions o;
      o.volume = 0.6f;
      o.pitchJitter = 0.1f;
      o.group = "bleat";
      host::Audio::PlayOneOf(releaseBleats, o);
    }
    co_await host::Wait(TimeStep);
  }
}

}  // namespace game
