// The shearing station as it ships. In the example a blue and a red sheep walked into the shed
// come out shorn into the pen, each by the machine of its colour, while the unmarked stray is
// pushed back out; on the Shearing level the autopilot drives the flock through the shed, and
// the level is won with every sheep shorn and penned.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/actors/sheep_group.h"
#include "game/missions/shearing_station.h"
#include "game/missions/sheeps_inside_corral.h"
#include "host/anim/animator.h"
#include "host/content/instantiate.h"
#include "host/ui/text.h"
#include "scenario/example_session.h"

namespace {

using testing_support::TempDir;

// The sheep of the scene, woolly or shorn (by the picture of their look).
struct Sheep {
  int woolly = 0, shorn = 0;
  std::vector<int> shornGroups;
};
Sheep Count(host::Host& h) {
  Sheep out;
  for (host::SceneObject* s : h.scene().FindWithTag("sheep")) {
    if (s->name == "Shorn sheep") {
      ++out.shorn;
      out.shornGroups.push_back(s->GetComponent<game::SheepGroup>()->group);
    } else {
      ++out.woolly;
    }
  }
  std::sort(out.shornGroups.begin(), out.shornGroups.end());
  return out;
}

using ShearingExample = testing_support::ExampleSession;

TEST_F(ShearingExample, MarkedSheepComeOutShornIntoThePenAndTheStrayIsPushedBack) {
  Start("ExampleShearing");
  host::Host& h = session->host();
  auto* station = h.scene().FindFirst<game::ShearingStation>();
  auto* pen = h.scene().FindFirst<game::SheepsInsideCorral>();
  ASSERT_TRUE(station && pen);
  host::Vec3 shed = station->transform().position();
  host::SceneObject* count = Find("Count");
  ASSERT_TRUE(count);
  // Walks a sheep into the shed's doorway and lets it go on by itself.
  auto walkIn = [&](const std::string& name) {
    host::SceneObject* s = Find(name);
    ASSERT_TRUE(s) << name;
    s->transform().SetPosition({shed.x - 1.3f, shed.y, 0});
    session->RunFrames(3);
  };

  walkIn("Blue");
  EXPECT_FALSE(Find("Blue"));
  EXPECT_TRUE(station->EntranceLocker->activeSelf());
  EXPECT_FALSE(station->EnterTrigger->activeSelf());
  ASSERT_TRUE(station->ShearingStations[0]->activeSelf());
  EXPECT_FALSE(station->ShearingStations[1]->activeSelf());
  session->RunFrames(60);
  auto* machine = station->ShearingStations[0]->GetComponent<host::Animator>();
  EXPECT_TRUE(machine->IsInState("Cutting"));
  auto wool = ChildrenNamed(*station->ShearingStations[0], "Wool");
  ASSERT_EQ(wool.size(), 1u);
  EXPECT_TRUE(wool[0]->activeSelf());
  session->RunFrames(6 * 60 + 10);  // past the 7 s in the station
  Sheep now = Count(h);
  EXPECT_EQ(now.shornGroups, std::vector<int>{1});
  EXPECT_EQ(pen->current, 1);
  EXPECT_FALSE(station->EntranceLocker->activeSelf());
  EXPECT_FALSE(machine->IsInState("Cutting"));

  // The stray has no machine: the rollers push it back out at the entrance.
  walkIn("Stray");
  ASSERT_TRUE(Find("Stray"));
  EXPECT_TRUE(station->Reverse->activeSelf());
  session->RunFrames(3 * 60 + 10);
  EXPECT_FALSE(station->Reverse->activeSelf());
  EXPECT_LT(Find("Stray")->transform().position().x, shed.x - 1.8f);
  EXPECT_EQ(pen->current, 1);

  walkIn("Red");
  ASSERT_TRUE(station->ShearingStations[1]->activeSelf());
  EXPECT_FALSE(station->ShearingStations[0]->activeSelf());
  session->RunFrames(7 * 60 + 10);
  EXPECT_EQ(Count(h).shornGroups, (std::vector<int>{1, 2}));
  EXPECT_EQ(pen->current, 2);
  EXPECT_TRUE(testing_support::LevelEnded());
}

TEST_F(ShearingExample, ACopyOfTheStationKeepsItsShornSheepTemplates) {
  Start("ExampleShearing");
  auto* station = session->host().scene().FindFirst<game::ShearingStation>();
  ASSERT_TRUE(station);
  ASSERT_EQ(station->CutSheepsTypes.size(), 4u);
  EXPECT_EQ(station->CutSheepsTypes[3].path, "templates/shorn_sheep4.json");
  host::SceneObject* copy = host::Instantiate(station->object(), {0, -6, 0});
  ASSERT_TRUE(copy);
  auto* copied = copy->GetComponent<game::ShearingStation>();
  ASSERT_EQ(copied->CutSheepsTypes.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(copied->CutSheepsTypes[i].path, station->CutSheepsTypes[i].path);
    EXPECT_TRUE(copied->CutSheepsTypes[i].IsSet());
  }
  // Its machines are its own.
  EXPECT_EQ(copied->ShearingStations[0]->parentObject(), copy);
}

TEST_F(ShearingExample, TheLevelRunsTenSecondsHeadlessWithoutAnErrorLine) {
  auto r = RunHeadless("Shearing", 10);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("rror"), std::string::npos) << r.output;
}

TEST(ShearingLevel, TheAutopilotDrivesTheFlockThroughTheShedAndWinsWithEverySheepShorn) {
  TempDir data("shearing-data"), config("shearing-config");
  auto session = testing_support::AutopilotSession("Shearing", 5, data, config);
  ASSERT_TRUE(session);
  host::Host& h = session->host();
  h.Frame(1.0f / 60.0f);
  auto* pen = h.scene().FindFirst<game::SheepsInsideCorral>();
  ASSERT_TRUE(pen);
  Sheep start = Count(h);
  EXPECT_EQ(start.woolly, pen->goalCount);
  EXPECT_EQ(start.shorn, 0);
  int groupsAtStart[3] = {0, 0, 0};
  for (host::SceneObject* s : h.scene().FindWithTag("sheep"))
    ++groupsAtStart[s->GetComponent<game::SheepGroup>()->group];

  for (int frame = 0; frame < 60 * 240 && !testing_support::LevelEnded(); ++frame) {
    h.Frame(1.0f / 60.0f);
    // No woolly sheep ever reaches the pen, and every sheep is either still woolly, in the
    // machine or out shorn.
    Sheep now = Count(h);
    ASSERT_LE(now.woolly + now.shorn, pen->goalCount);
    ASSERT_LE(pen->current, now.shorn) << "frame " << frame;
  }
  ASSERT_TRUE(testing_support::LevelEnded()) << "not won after 240 s";
  Sheep end = Count(h);
  EXPECT_EQ(end.woolly, 0);
  EXPECT_EQ(end.shorn, pen->goalCount);
  EXPECT_EQ(std::count(end.shornGroups.begin(), end.shornGroups.end(), 1), groupsAtStart[1]);
  EXPECT_EQ(std::count(end.shornGroups.begin(), end.shornGroups.end(), 2), groupsAtStart[2]);
}

}  // namespace
