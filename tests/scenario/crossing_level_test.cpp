// The Crossing level as it ships: the river stops the dog at its bank, and the ferry button on
// the raft sends the raft over with the dog and a sheep on its deck; on arrival the raft's end
// rail and the bank edges have swapped, so the far end lies open and the west landing is shut.
// The level's plan (flock onto the raft, dog onto its button, ride, pen them) wins it.
#include <gtest/gtest.h>

#include "game/mechanisms/crossing.h"
#include "game/missions/sheeps_inside_corral.h"
#include "scenario/example_session.h"

using host::Key;
using host::Vec3;

namespace {

using CrossingLevel = testing_support::ExampleSession;

TEST_F(CrossingLevel, TheRiverStopsTheDogAndTheFerryButtonCarriesDogAndSheepAcross) {
  Start("Crossing");
  host::SceneObject* raft = Find("Raft");
  host::SceneObject* river = Find("River");
  host::SceneObject* rider = Find("Sheep 1");
  ASSERT_TRUE(raft && river && rider);
  auto* crossing = raft->GetComponent<game::Crossing>();
  auto* pen = session->host().scene().FindFirst<game::SheepsInsideCorral>();
  ASSERT_TRUE(crossing && pen);
  EXPECT_EQ(pen->goalCount, static_cast<int>(session->host().scene().FindWithTag("sheep").size()));
  host::SceneObject* railW = raft->FindChild("End rail west");
  host::SceneObject* railE = raft->FindChild("End rail east");
  host::SceneObject* edgeW = river->FindChild("Bank edge west");
  host::SceneObject* edgeE = river->FindChild("Bank edge east");
  ASSERT_TRUE(railW && railE && edgeW && edgeE);
  EXPECT_FALSE(railW->activeSelf());  // the end at the west landing lies open
  EXPECT_TRUE(railE->activeSelf());

  // North of the ferry lane the water is deep: the dog runs into the bank and stays on it.
  ASSERT_TRUE(SteerUntil(Key::Up, 4, [](Vec3 p) { return p.y > 4.5f; }));
  EXPECT_FALSE(SteerUntil(Key::Right, 5, [](Vec3 p) { return p.x > -3.5f; }));
  EXPECT_LT(Find("Dog")->transform().position().x, -4.2f);
  EXPECT_EQ(crossing->currentIndex(), 0);

  // A sheep waits on the deck; the dog comes down to the button's row and walks on board.
  rider->transform().SetPosition(raft->transform().position() + Vec3{1.2f, 0.9f, 0});
  ASSERT_TRUE(SteerUntil(Key::Down, 5, [](Vec3 p) { return p.y < -1.2f; }));
  ASSERT_TRUE(SteerUntil(Key::Right, 6, [&](Vec3) { return crossing->moving(); }));
  // Off the button again, onto the middle of the deck, before it rests its cooldown out.
  SteerUntil(Key::Up, 0.3f, [](Vec3) { return false; });
  session->RunFrames(6 * 60);

  EXPECT_EQ(crossing->currentIndex(), 1);
  EXPECT_FALSE(crossing->moving());
  Vec3 landing = Find("Landing east")->transform().position();
  EXPECT_LT(host::Distance(raft->transform().position(), landing), 0.1f);
  EXPECT_EQ(rider->parentObject(), raft);
  EXPECT_GT(rider->transform().position().x, 0.5f);  // it started west of -1
  host::SceneObject* dog = Find("Dog");
  EXPECT_EQ(dog->parentObject(), raft);
  EXPECT_GT(dog->transform().position().x, -1.5f);
  EXPECT_TRUE(railW->activeSelf());
  EXPECT_FALSE(railE->activeSelf());
  EXPECT_TRUE(edgeW->activeSelf());
  EXPECT_FALSE(edgeE->activeSelf());

  // Off the open east end onto the far bank: the dog steps ashore and rides no more.
  ASSERT_TRUE(SteerUntil(Key::Right, 4, [](Vec3 p) { return p.x > 5.5f; }));
  EXPECT_EQ(dog->parentObject(), nullptr);
}

TEST(CrossingLevelPlan, TheAutopilotFerriesTheFlockOverAndPensIt) {
  testing_support::TempDir data("crossing-data"), config("crossing-config");
  auto session = testing_support::AutopilotSession("Crossing", 7, data, config);
  ASSERT_TRUE(session);
  for (int f = 0; f < 60 * 180 && !testing_support::LevelEnded(); ++f) session->RunFrames(1);
  ASSERT_TRUE(testing_support::LevelEnded()) << "not won after 180 s";
  // Every sheep went over the water: all of them stand east of the river.
  for (host::SceneObject* s : session->host().scene().FindWithTag("sheep")) EXPECT_GT(s->transform().position().x, 4);
}

}  // namespace
