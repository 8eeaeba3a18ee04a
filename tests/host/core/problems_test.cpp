// How a component reports a problem of its content, the contracts of fields set in code, and
// the engine's own invariants.
#include <gtest/gtest.h>

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace host {
namespace {

// A component with one contract on a reference, one on a number and one on a list. It is built in
// code here, not read from a scene file.
class Pen : public Component {
  HOST_COMPONENT(Pen)
 public:
  Ref<SceneObject> gate;
  // The default already meets the minimum, so the "nothing set" case complains about the gate
  // alone.
  int goalCount = 1;
  std::vector<float> widths;
  void Describe(FieldVisitor& v) override {
    v.Field("gate", gate, Required{});
    v.Field("goalCount", goalCount, Required{}, Min{1});
    v.Field("widths", widths, Min{0.5});
  }
  void OnStart() override { ++starts; }
  int starts = 0;
};

TEST(ComponentProblem, NamesTheComponentAndObjectAndSaysEachProblemOnce) {
  Host host;
  Log::Clear();
  Pen* pen = host.scene().CreateObject("North pen")->AddComponent<Pen>();
  // Six calls must leave two lines: a component repeating the same text in each frame would
  // otherwise flood the log.
  for (int frame = 0; frame < 3; ++frame) {
    pen->Problem("gate is not set; the flock walks out");
    pen->Problem("goalCount is 0");
  }
  EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"Pen on 'North pen': gate is not set; the flock walks out",
                                                     "Pen on 'North pen': goalCount is 0"}));
  // Another pen with the same fault says it too.
  host.scene().CreateObject("South pen")->AddComponent<Pen>()->Problem("goalCount is 0");
  EXPECT_TRUE(Log::Contains("Pen on 'South pen': goalCount is 0"));
}

#if FLOCKWORK_CHECKS
TEST(FieldContracts, AComponentBuiltInCodeIsHeldToItsContractsBeforeItStarts) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(Pen&, SceneObject& gate);
    std::vector<std::string> lines;
  };
  // In the last case the gate is unset and goalCount is 0, yet no line is expected: once
  // MarkFieldsRead has been called, the contracts are not checked again at the start.
  const Case cases[] = {
      {"all kept", [](Pen& p, SceneObject& g) { p.gate = &g; p.widths = {0.5f, 2}; }, {}},
      {"nothing set", [](Pen&, SceneObject&) {}, {"Pen on 'Pen': gate is not set"}},
      {"numbers too small", [](Pen& p, SceneObject& g) { p.gate = &g; p.goalCount = 0; p.widths = {1, 0.25f}; },
       {"Pen on 'Pen': goalCount must be at least 1", "Pen on 'Pen': widths must be at least 0.5"}},
      {"read from content", [](Pen& p, SceneObject&) { p.MarkFieldsRead(); p.goalCount = 0; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Host host;
    Log::Clear();
    SceneObject* gate = host.scene().CreateObject("Gate");
    Pen* pen = host.scene().CreateObject("Pen")->AddComponent<Pen>();
    // Has to run before the first frame, which is when the contracts are checked and the component
    // starts.
    c.set(*pen, *gate);
    host.Frame(0.02f);
    // A second frame shows that neither the check nor the start is repeated.
    host.Frame(0.02f);
    EXPECT_EQ(Log::Lines(), c.lines);
    EXPECT_EQ(pen->starts, 1) << "the component starts regardless";
  }
}

TEST(EngineInvariants, ReachingThroughADeadReferenceStopsTheProgram) {
  Host host;
  SceneObject* o = host.scene().CreateObject("Gone");
  Ref<Pen> pen = o->AddComponent<Pen>();
  host.scene().Destroy(*o);
  // The frame lets the destruction take effect. After it the reference tests as false.
  host.Frame(0.02f);
  ASSERT_FALSE(pen);
  // EXPECT_DEATH runs the access in a child process, so the test itself goes on after the stop.
  EXPECT_DEATH((void)pen->goalCount, "engine invariant broken: p != nullptr");
}
#endif

}  // namespace
}  // namespace host
