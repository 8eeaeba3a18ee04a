// A designer's plan steers the autopilot step by step: a level played with a plan goes where
// the steps say, waits when told, taps what it is told to, loops where a step says so, and
// hands over to the corral play at its "Corral" step.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "game/autopilot/autopilot.h"
#include "game/autopilot/autopilot_plan.h"
#include "game/level/game_manager.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/transform.h"
#include "host/input/input.h"
#include "scenario/shipped_content.h"
#include "support/run_binary.h"

namespace {

using game::AutopilotPlan;
using game::PlanStep;
using testing_support::TempDir;

struct PlanFixture : ::testing::Test {
  PlanFixture() : data("plan-data"), config("plan-config") {}
  void Start(const std::string& scene) {
    session = testing_support::AutopilotSession(scene, 2, data, config);
    ASSERT_TRUE(session);
    planObject = scene_().CreateObject("Plan");
    plan = planObject->AddComponent<AutopilotPlan>();
  }
  host::Scene& scene_() { return session->host().scene(); }
  // A step on an object of its own, appended to the plan.
  PlanStep* Add(PlanStep::Kind kind, host::SceneObject* target = nullptr) {
    auto* o = scene_().CreateObject("Step " + std::to_string(plan->steps.size()), planObject);
    auto* step = o->AddComponent<PlanStep>();
    step->kind = kind;
    step->target = target;
    plan->steps.emplace_back(o);
    return step;
  }
  host::SceneObject* Marker(const std::string& name, host::Vec2 at) {
    auto* o = scene_().CreateObject(name);
    o->transform().SetPosition({at.x, at.y, 0});
    return o;
  }
  int StepsBegun(const std::string& line) {
    int n = 0;
    for (const std::string& l : host::Log::Lines()) n += l == line ? 1 : 0;
    return n;
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& l : host::Log::Lines()) std::cerr << "  log: " << l << "\n";
  }
  host::Vec2 Dog() { return scene_().Find("Dog")->transform().position().xy(); }

  TempDir data, config;
  std::unique_ptr<game::GameSession> session;
  host::SceneObject* planObject = nullptr;
  AutopilotPlan* plan = nullptr;
};

TEST_F(PlanFixture, GoesWaitsThenHandsOverToTheCorralPlayAndWins) {
  Start("Level1");
  host::Vec2 start = Dog();
  host::SceneObject* spot = Marker("Spot", start + host::Vec2{4, 3});
  Add(PlanStep::Kind::GoTo, spot)->radius = 0.8f;
  PlanStep* wait = Add(PlanStep::Kind::Wait);
  wait->until = PlanStep::Until::Seconds;
  wait->seconds = 2;
  Add(PlanStep::Kind::Corral);

  // To the spot first: the step ends there.
  int frames = 0;
  for (; frames < 60 * 20 && StepsBegun("Autopilot: step 1 Wait") == 0; ++frames) session->RunFrames(1);
  ASSERT_EQ(StepsBegun("Autopilot: step 0 GoTo"), 1);
  ASSERT_EQ(StepsBegun("Autopilot: step 1 Wait"), 1) << "the dog never reached the spot";
  EXPECT_LE(host::Distance(Dog(), start + host::Vec2{4, 3}), 1.2f);

  // The dog stands while it waits, and the wait takes its two seconds.
  session->RunFrames(30);
  host::Vec2 standing = Dog();
  session->RunFrames(60);
  EXPECT_LT(host::Distance(Dog(), standing), 0.15f);
  EXPECT_EQ(StepsBegun("Autopilot: step 2 Corral"), 0);
  session->RunFrames(40);
  EXPECT_EQ(StepsBegun("Autopilot: step 2 Corral"), 1);

  // Then the corral play wins the level.
  for (int f = 0; f < 60 * 200 && !testing_support::LevelEnded(); ++f) session->RunFrames(1);
  EXPECT_TRUE(testing_support::LevelEnded());
  EXPECT_TRUE(host::Log::Contains("Autopilot: driving"));
}

TEST_F(PlanFixture, TapsAButtonOnTheCanvasAndLoopsWhereAStepSays) {
  Start("Level1");
  host::SceneObject* pauseButton = scene_().Find("Pause button");
  ASSERT_NE(pauseButton, nullptr);
  game::GameManager* manager = game::GameManager::instance.get();
  ASSERT_NE(manager, nullptr);
  host::SceneObject* pauseScreen = manager->pauseScreen.get();
  ASSERT_NE(pauseScreen, nullptr);

  // Two short waits that go round and round, then (never reached) a tap.
  PlanStep* a = Add(PlanStep::Kind::Wait);
  a->until = PlanStep::Until::Seconds;
  a->seconds = 0.25f;
  PlanStep* b = Add(PlanStep::Kind::Wait);
  b->until = PlanStep::Until::Seconds;
  b->seconds = 0.25f;
  b->next = 0;
  session->RunFrames(140);
  EXPECT_GE(StepsBegun("Autopilot: step 0 Wait"), 4);
  EXPECT_GE(StepsBegun("Autopilot: step 1 Wait"), 4);
  EXPECT_FALSE(pauseScreen->activeInHierarchy());

  // Break the loop into a tap on the pause button: the pause screen shows, and the plan is
  // through after it.
  b->next = -1;
  Add(PlanStep::Kind::Tap, pauseButton);
  for (int f = 0; f < 120 && !pauseScreen->activeInHierarchy(); ++f) session->RunFrames(1);
  EXPECT_TRUE(pauseScreen->activeInHierarchy());
  EXPECT_EQ(StepsBegun("Autopilot: step 2 Tap"), 1);
  // Hands off while the game is paused.
  session->RunFrames(5);
  EXPECT_FALSE(host::Input::PointerHeld());
}

TEST_F(PlanFixture, HerdsTheFlockIntoAnAreaUntilTheCountIsIn) {
  Start("Level1");
  // The corral's own counting area stands in for a designer's area here.
  host::SceneObject* pen = scene_().Find("Pen");
  ASSERT_NE(pen, nullptr);
  PlanStep* herd = Add(PlanStep::Kind::Herd, pen);
  herd->count = 3;
  PlanStep* wait = Add(PlanStep::Kind::Wait);
  wait->until = PlanStep::Until::Seconds;
  wait->seconds = 1000;
  for (int f = 0; f < 60 * 200 && StepsBegun("Autopilot: step 1 Wait") == 0; ++f) session->RunFrames(1);
  ASSERT_EQ(StepsBegun("Autopilot: step 1 Wait"), 1) << "the herd step never ended";
  EXPECT_FALSE(host::Log::Contains("Autopilot: driving")) << "the corral play took over";
}

}  // namespace
