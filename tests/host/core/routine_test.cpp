/*
 * Scripts small coroutines on a Runner component and checks when the host resumes or drops them.
 * The routines and the per-frame callbacks append to one list, marks, so its order shows where in
 * a frame each wait ends. Rig builds a host with one started Runner, and the tests then start a
 * routine, drive host.Frame by hand with chosen time steps and compare the marks. The tests about
 * stopping also check that the host's routine count falls back to zero.
 */
#include <gtest/gtest.h>

#include "host/core/host.h"
#include "host/core/routine.h"
#include "host/core/scene_object.h"

namespace {

// Runs one of several scripted routines and notes where it has got to.
class Runner : public host::Component {
  HOST_COMPONENT(Runner)
 public:
  std::vector<std::string> marks;
  host::Routine Seconds(float s) {
    marks.push_back("begin");
    co_await host::Wait(s);
    marks.push_back("end");
  }
  host::Routine Frames() {
    marks.push_back("f0");
    co_await host::NextFrame();
    marks.push_back("f1");
  }
  host::Routine Steps() {
    co_await host::NextPhysicsStep();
    marks.push_back("step");
  }
  host::Routine EndFrame() {
    co_await host::EndOfFrame();
    marks.push_back("eof");
  }
  host::Routine StopsSelf() {
    marks.push_back("a");
    co_await host::NextFrame();
    SetEnabled(false);  // stops this very routine
    // Still reached: disabling the component doesn't unwind the coroutine in mid-run, it only
    // keeps it from resuming after its next co_await.
    marks.push_back("b");
    co_await host::NextFrame();
    marks.push_back("never");
  }
  void OnFrame() override { marks.push_back("frame"); }
  void OnPhysicsStep() override { marks.push_back("physics"); }
  void OnLateFrame() override { marks.push_back("late"); }
};

struct Rig {
  Rig() {
    host.clock().fixedDeltaTime = 0.02f;
    obj = host.scene().CreateObject("R");
    r = obj->AddComponent<Runner>();
    // A zero-length frame gets the component's start over with. Its own marks are cleared so that
    // tests see only what they cause.
    host.Frame(0.0f);  // started
    r->marks.clear();
  }
  host::Host host;
  host::SceneObject* obj = nullptr;
  Runner* r = nullptr;
};

// Rig is a separate base so that a test can also build fresh ones of its own, as the table of
// stopping ways does for each case.
struct RoutineTest : ::testing::Test, Rig {};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenWaitsGameSeconds) {
  r->StartRoutine(r->Seconds(0.1f));
  EXPECT_EQ(r->marks, std::vector<std::string>{"begin"});
  r->marks.clear();
  for (int i = 0; i < 5; ++i) host.Frame(0.019f);  // 0.095 s
  EXPECT_EQ(std::count(r->marks.begin(), r->marks.end(), "end"), 0);
  // The sixth frame brings the total to 0.114 s, past the 0.1 s wait.
  host.Frame(0.019f);
  // Seconds-waits resume between OnFrame and OnLateFrame.
  ASSERT_GE(r->marks.size(), 3u);
  EXPECT_EQ(r->marks[r->marks.size() - 2], "end");
  EXPECT_EQ(r->marks.back(), "late");
}

TEST_F(RoutineTest, ZeroSecondsAndNextFrameEndAtTheNextFrame) {
  r->StartRoutine(r->Seconds(0.0f));
  r->StartRoutine(r->Frames());
  EXPECT_EQ(r->marks, (std::vector<std::string>{"begin", "f0"}));
  r->marks.clear();
  host.Frame(0.0f);
  // Both waits end in the same slot after OnFrame, in the order the routines were started.
  EXPECT_EQ(r->marks, (std::vector<std::string>{"frame", "end", "f1", "late"}));
}

TEST_F(RoutineTest, PhysicsStepAndEndOfFrameWaits) {
  r->StartRoutine(r->Steps());
  r->StartRoutine(r->EndFrame());
  host.Frame(0.0f);  // no physics step in this frame
  EXPECT_EQ(r->marks, (std::vector<std::string>{"frame", "late", "eof"}));
  r->marks.clear();
  // One frame of 0.02 s equals fixedDeltaTime, so exactly one physics step runs, and it comes
  // before OnFrame.
  host.Frame(0.02f);
  EXPECT_EQ(r->marks, (std::vector<std::string>{"physics", "step", "frame", "late"}));
}

TEST_F(RoutineTest, EachWayOfStoppingEndsTheRoutine) {
  struct Case {
    const char* name;
    std::function<void(Rig&)> stop;
  };
  std::vector<Case> cases = {
      {"disabled", [](Rig& t) { t.r->SetEnabled(false); }},
      {"deactivated", [](Rig& t) { t.obj->SetActive(false); }},
      {"destroyed", [](Rig& t) { t.host.scene().Destroy(*t.obj); }},
      {"stop all", [](Rig& t) { t.r->StopAllRoutines(); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rig t;
    t.r->StartRoutine(t.r->Seconds(0.05f));
    c.stop(t);
    Runner* runner = t.r;
    // The destroyed case leaves runner dangling, so it may be used only while this reference still
    // tests true.
    host::Ref<Runner> alive = runner;
    // Ten frames make 0.2 s, four times the wait, so a routine that survived would have marked its
    // end.
    for (int i = 0; i < 10; ++i) t.host.Frame(0.02f);
    if (alive) {
      EXPECT_EQ(std::count(runner->marks.begin(), runner->marks.end(), "end"), 0);
      // Undoes both kinds of switching off: a stopped routine must not pick up again when its
      // component comes back.
      runner->SetEnabled(true);
      t.obj->SetActive(true);
      for (int i = 0; i < 10; ++i) t.host.Frame(0.02f);
      EXPECT_EQ(std::count(runner->marks.begin(), runner->marks.end(), "end"), 0);
    }
    EXPECT_EQ(t.host.routines().Count(), 0u);
  }
}

TEST_F(RoutineTest, ARoutineThatDisablesItsComponentStopsAtItsNextWait) {
  r->StartRoutine(r->StopsSelf());
  // The first frame resumes the routine, which disables itself and marks b; the other two would
  // reach the last mark if it were still scheduled.
  for (int i = 0; i < 3; ++i) host.Frame(0.0f);
  EXPECT_EQ(std::count(r->marks.begin(), r->marks.end(), "b"), 1);
  EXPECT_EQ(std::count(r->marks.begin(), r->marks.end(), "never"), 0);
  EXPECT_EQ(host.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
  host::RoutineId a = r->StartRoutine(r->Seconds(0.05f));
  r->StartRoutine(r->Seconds(0.05f));
  r->StopRoutine(a);
  for (int i = 0; i < 5; ++i) host.Frame(0.02f);
  // Both routines wait equally long and 0.1 s has passed, so a single end means the other one ran
  // on undisturbed.
  EXPECT_EQ(std::count(r->marks.begin(), r->marks.end(), "end"), 1);
}

TEST_F(RoutineTest, PausedTimeHoldsSecondsWaits) {
  r->StartRoutine(r->Seconds(0.05f));
  host::Time::SetTimeScale(0);
  // At normal scale these 0.2 s would end the 0.05 s wait four times over.
  for (int i = 0; i < 10; ++i) host.Frame(0.02f);
  EXPECT_EQ(std::count(r->marks.begin(), r->marks.end(), "end"), 0);
  host::Time::SetTimeScale(1);
  // The wait starts counting only now: 4 × 0.02 = 0.08 s is enough for 0.05 s.
  for (int i = 0; i < 4; ++i) host.Frame(0.02f);
  EXPECT_EQ(std::count(r->marks.begin(), r->marks.end(), "end"), 1);
}

}  // namespace
