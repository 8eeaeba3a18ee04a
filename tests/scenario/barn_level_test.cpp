// The Barn level as it ships: six sheep come out of the barn door one by one while a seventh
// hides in a bush; the autopilot waits clear of the door, then pens all seven.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/actors/sheeping.h"
#include "game/actors/spawn_sheep_in_the_bush.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

TEST(BarnLevel, SheepComeOutOfTheBarnAndTheAutopilotPensThemAllWithTheHiddenOne) {
  TempDir data("barn-data"), config("barn-config");
  auto session = testing_support::AutopilotSession("Barn", 2, data, config);
  ASSERT_TRUE(session);
  host::Host& h = session->host();
  h.Frame(1.0f / 60.0f);
  auto* barn = h.scene().FindFirst<game::Sheeping>();
  auto* hider = h.scene().FindFirst<game::SpawnSheepInTheBush>();
  auto* corral = h.scene().FindFirst<game::SheepsInsideCorral>();
  ASSERT_TRUE(barn && hider && corral && barn->SpawnPoint && hider->Sheep);
  host::Vec3 door = barn->SpawnPoint->transform().position();
  // The hidden sheep sits in one of the bushes.
  bool inABush = false;
  for (auto& place : hider->PossibleSpawnPoints)
    inABush |= place && hider->Sheep->transform().position() == place->transform().position();
  EXPECT_TRUE(inABush);
  EXPECT_EQ(h.scene().FindWithTag("sheep").size(), 1u);
  EXPECT_EQ(corral->goalCount, barn->count + 1);

  auto* dog = h.scene().Find("Dog");
  ASSERT_TRUE(dog);
  int out = 0;
  float nearestToDoorWhileComing = 1e9f;
  for (int frame = 0; frame < 60 * 240 && !testing_support::LevelEnded(); ++frame) {
    h.Frame(1.0f / 60.0f);
    if (barn->released() > out) {
      // Each new sheep appears at the door.
      out = barn->released();
      float nearest = 1e9f;
      for (host::SceneObject* s : h.scene().FindWithTag("sheep"))
        nearest = std::min(nearest, host::Distance(s->transform().position(), door));
      EXPECT_LT(nearest, 1.0f) << "sheep " << out;
    }
    if (out < barn->count)
      nearestToDoorWhileComing = std::min(nearestToDoorWhileComing, host::Distance(dog->transform().position(), door));
  }
  ASSERT_TRUE(testing_support::LevelEnded()) << "not won after 240 s";
  EXPECT_EQ(out, barn->count);
  EXPECT_GT(nearestToDoorWhileComing, 5.0f) << "the dog crowded the door while sheep came out";
  EXPECT_TRUE(host::Log::Contains("Autopilot: waiting for the sheep to come out"));
  EXPECT_TRUE(hider->released()) << "the hidden sheep was penned without leaving its bush";

  // The best time is saved on the barn's level record (levels nest through NextLevel).
  EXPECT_GT(testing_support::SavedResult(data, "Barn"), 0);
}

}  // namespace
