// The barn door's release and the sheep hidden in a bush, on a small field stepped frame by
// frame with the seeded generator.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "game/actors/sheeping.h"
#include "game/actors/spawn_sheep_in_the_bush.h"
#include "game/support/field.h"

namespace game::test {
namespace {

int SheepCount(Field& field) { return static_cast<int>(field.host.scene().FindWithTag("sheep").size()); }

Sheeping* Barn(Field& field, int count, host::Vec2 door, float doorDegrees) {
  auto* point = field.Make("Door", door);
  point->transform().SetRotation(host::Quat::Euler(0, 0, doorDegrees));
  auto* s = field.Make("Barn")->AddComponent<Sheeping>();
  s->SpawnPoint = point;
  s->Sheep.tree = std::make_shared<nlohmann::json>(nlohmann::json{{"name", "Sheep"}, {"tag", "sheep"}});
  s->count = count;
  s->releaseBleats.clear();
  return s;
}

TEST(Sheeping, ReleasesOneSheepPerTimeStepAfterTheDelayAtTheDoor) {
  for (int count : {0, 1, 4}) {
    SCOPED_TRACE(count);
    Field field;
    Sheeping* barn = Barn(field, count, {3, -2}, 90);
    std::vector<float> times;  // when each sheep came out
    for (int frame = 1; frame <= 300; ++frame) {
      field.Step();
      while (static_cast<int>(times.size()) < SheepCount(field)) times.push_back(frame * 0.02f);
    }
    ASSERT_EQ(static_cast<int>(times.size()), count);
    EXPECT_EQ(barn->released(), count);
    // The first after InitDelay, then one every TimeStep; each wait ends in the frame that
    // passes its time, so up to a frame late (and the routine starts in the first frame).
    for (std::size_t i = 0; i < times.size(); ++i) {
      EXPECT_GE(times[i], 1.0f + 0.5f * i - 1e-4f) << i;
      EXPECT_LE(times[i], 1.0f + 0.5f * i + 0.02f * (i + 2) + 1e-4f) << i;
    }
    for (host::SceneObject* s : field.host.scene().FindWithTag("sheep")) {
      host::Vec3 p = s->transform().position();
      EXPECT_GE(p.x, 3 - 0.4f);
      EXPECT_LE(p.x, 3 + 0.6f);
      EXPECT_GE(p.y, -2 - 0.4f);
      EXPECT_LE(p.y, -2 + 0.6f);
      EXPECT_NEAR(s->transform().eulerAngles().z, 90, 1e-3);
    }
  }
}

TEST(Sheeping, DisabledMidwayKeepsTheSheepAlreadyOut) {
  Field field;
  Sheeping* barn = Barn(field, 4, {0, 0}, 0);
  field.Step(60);  // 1.2 s: one out
  ASSERT_EQ(SheepCount(field), 1);
  barn->SetEnabled(false);
  field.Step(200);
  EXPECT_EQ(SheepCount(field), 1);
}

TEST(Sheeping, WithoutADoorOrASheepSaysSoAndReleasesNothing) {
  Field field;
  Sheeping* noDoor = Barn(field, 2, {0, 0}, 0);
  noDoor->SpawnPoint = nullptr;
  Sheeping* noSheep = Barn(field, 2, {0, 0}, 0);
  noSheep->Sheep = {};
  field.Step(200);
  EXPECT_EQ(SheepCount(field), 0);
  EXPECT_TRUE(host::Log::Contains("Sheeping on 'Barn': SpawnPoint is not set"));
  EXPECT_TRUE(host::Log::Contains("Sheeping on 'Barn': Sheep is not set"));
}

struct Hidden {
  SpawnSheepInTheBush* bush;
  SheepMovement* sheep;
};

// A sheep without a body: it stays exactly where the test puts it.
Hidden HideSheep(Field& field, std::vector<host::Vec2> places) {
  auto* sheep = field.Make("Hidden sheep", {-8, -8}, "sheep");
  auto* m = sheep->AddComponent<SheepMovement>();
  m->rand_weight = 0;
  auto* hider = field.Make("Hider")->AddComponent<SpawnSheepInTheBush>();
  hider->Sheep = sheep;
  for (host::Vec2 p : places) hider->PossibleSpawnPoints.push_back(field.Make("Bush", p));
  return {hider, m};
}

TEST(SpawnSheepInTheBush, HidesTheSheepAtOneOfThePlaces) {
  Field field;
  Hidden h = HideSheep(field, {{1, 2}, {-4, 5}, {7, -3}});
  field.Step();
  host::Vec3 at = h.sheep->transform().position();
  EXPECT_EQ(at, h.bush->startPosition);
  bool known = false;
  for (host::Vec2 p : {host::Vec2{1, 2}, {-4, 5}, {7, -3}}) known |= at == host::Vec3{p.x, p.y, 0};
  EXPECT_TRUE(known) << at.x << ", " << at.y;
}

TEST(SpawnSheepInTheBush, ReleasesOnlyASheepFoundFartherThanFiveUnitsAtALook) {
  struct Case {
    const char* what;
    float away;          // how far the sheep is put from its place
    int putAt, backAt;   // frames (0.02 s) when it is put away and put back; -1: never back
    bool released;
  } cases[] = {
      {"exactly five away", 5.0f, 10, -1, false},
      {"just over five away", 5.01f, 10, -1, true},
      {"six away and back within a period", 6.0f, 20, 200, false},
      {"six away across a look", 6.0f, 200, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Field field;
    Hidden h = HideSheep(field, {{1, 2}});
    for (int frame = 1; frame <= 800; ++frame) {  // 16 s: three looks
      if (frame == c.putAt) h.sheep->transform().SetPosition({1 + c.away, 2, 0});
      if (frame == c.backAt) h.sheep->transform().SetPosition({1, 2, 0});
      field.Step();
    }
    EXPECT_EQ(h.bush->released(), c.released);
    EXPECT_FLOAT_EQ(h.sheep->rand_weight, c.released ? 0.8f : 0.0f);
  }
}

TEST(SpawnSheepInTheBush, WithNoPlacesSaysSoAndLeavesTheSheep) {
  Field field;
  Hidden h = HideSheep(field, {});
  field.Step(10);
  EXPECT_EQ(h.sheep->transform().position(), (host::Vec3{-8, -8, 0}));
  EXPECT_TRUE(host::Log::Contains("SpawnSheepInTheBush on 'Hider': PossibleSpawnPoints is empty"));
}

}  // namespace
}  // namespace game::test
