// The shearing station: a sheep of group 1 to 4 is taken in and comes out shorn by the machine
// of its group; anything else (a sheep it cannot shear, the dog) makes it unload; a sheep's
// neighbour trigger is no sheep. Content that cannot shear is logged once and the sheep kept.
#include <gtest/gtest.h>

#include <functional>

#include "game/actors/sheep_group.h"
#include "game/missions/shearing_station.h"
#include "game/support/check_dir.h"
#include "game/support/field.h"
#include "host/anim/animator.h"
#include "host/core/wired_calls.h"

namespace game::test {
namespace {

// With its 2 by 2 area the station covers x from 9 to 11, so a shorn sheep put down at x 14 does
// not touch the area and set it off again.
constexpr host::Vec2 kStation{10, 0};
constexpr host::Vec2 kOutput{14, 0};

// A station at kStation with four machines (animators without a controller keep their
// triggers, so the test reads them) and four designer-made shorn sheep templates.
struct ShearingRig {
  // Wires a complete, working station. Tests that need a fault remove one piece afterwards, before
  // the first step.
  ShearingRig() {
    auto* o = field.Make("Station", kStation);
    auto* area = o->AddComponent<host::BoxCollider2D>();
    area->SetSize({2, 2});
    area->SetTrigger(true);
    station = o->AddComponent<ShearingStation>();
    station->EnterTrigger = open = field.Make("Open");
    station->EntranceLocker = locker = field.Make("Locker");
    // At rest the locker is off and the entrance open, the state in which Locked() is false.
    locker->SetActive(false);
    station->Reverse = reverse = field.Make("Reverse");
    reverse->SetActive(false);
    station->NewSheepInstantiator = field.Make("Output", kOutput);
    // Group g uses entry g - 1 in both lists, so machines and templates must be added in the same
    // order.
    for (int g = 1; g <= 4; ++g) {
      auto* machine = field.Make("Machine " + std::to_string(g));
      machines.push_back(machine->AddComponent<host::Animator>());
      station->ShearingStations.push_back(machine);
      // A designer-made template, kept out of play; each turned its own way.
      auto* shorn = field.Make("Shorn " + std::to_string(g), {-40, 40}, "sheep");
      // A different angle for each template shows that a copy takes its own template's rotation:
      // group 4 must come out at 40 degrees.
      shorn->transform().SetEulerAngles({0, 0, 10.0f * g});
      shorn->AddComponent<host::Body2D>();
      shorn->AddComponent<host::CircleCollider2D>()->SetRadius(0.35f);
      shorn->AddComponent<SheepGroup>()->group = g;
      // Templates share the sheep tag and the name prefix that ShornOut looks for; being inactive
      // is what keeps them out of its result.
      shorn->SetActive(false);
      host::TemplateRef t;
      t.object = shorn;
      station->CutSheepsTypes.push_back(t);
    }
  }
  // A sheep body (radius 0.35) with a neighbour trigger of radius 2, as the sheep template has.
  host::SceneObject* Sheep(host::Vec2 at, int group) {
    auto* s = field.Make("Woolly", at, "sheep");
    s->AddComponent<host::Body2D>();
    s->AddComponent<host::CircleCollider2D>()->SetRadius(0.35f);
    auto* reach = s->AddComponent<host::CircleCollider2D>();
    reach->SetRadius(2);
    reach->SetTrigger(true);
    // Group 0 gives a sheep with no SheepGroup at all, whereas -1 gives one whose group is out of
    // range.
    if (group) s->AddComponent<SheepGroup>()->group = group;
    return s;
  }
  host::SceneObject* Dog(host::Vec2 at) {
    auto* d = field.Make("Dog", at, "player");
    d->AddComponent<host::Body2D>();
    d->AddComponent<host::CircleCollider2D>()->SetRadius(0.4f);
    return d;
  }
  // Places the body directly and runs one step, in which the physics notices that it entered or
  // left the area.
  void MoveTo(host::SceneObject* o, host::Vec2 p) {
    o->transform().SetPosition({p.x, p.y, 0});
    field.Step();
  }
  // Adding a half rounds to the nearest step, so a quotient that falls just below a whole number
  // does not lose one: 4.9 seconds gives 245 steps.
  void Seconds(float s) { field.Step(static_cast<int>(s / 0.02f + 0.5f)); }
  // The copies the station made: active sheep named after a template.
  std::vector<host::SceneObject*> ShornOut() {
    std::vector<host::SceneObject*> out;
    // rfind with a start of 0 can match only at the beginning, so this is a prefix test that
    // leaves out the "Woolly" sheep.
    for (host::SceneObject* s : field.host.scene().FindWithTag("sheep"))
      if (s->name.rfind("Shorn", 0) == 0 && s->activeInHierarchy()) out.push_back(s);
    return out;
  }
  // Both objects have to agree; a locker switched on while the entrance is still open does not
  // count as locked.
  bool Locked() const { return locker->activeSelf() && !open->activeSelf(); }

  Field field;
  ShearingStation* station = nullptr;
  host::SceneObject *open = nullptr, *locker = nullptr, *reverse = nullptr;
  std::vector<host::Animator*> machines;
};

struct ShearingTest : ::testing::Test, ShearingRig {};

// The Ref gives null once its object is gone, so it can still be asked after the station has taken
// the sheep, when a plain pointer would dangle.
bool Alive(const host::Ref<host::SceneObject>& o) { return o.get() != nullptr; }

TEST_F(ShearingTest, EachGroupIsShornByItsMachineAndComesOutAsItsTemplateSevenSecondsLater) {
  for (int group : {1, 4}) {
    SCOPED_TRACE(group);
    // Clears the first round's shorn sheep, so that the second round can again expect exactly one.
    for (auto* o : ShornOut()) field.host.scene().Destroy(*o);
    host::Ref<host::SceneObject> sheep = Sheep({0, 0}, group);
    field.Step();
    MoveTo(sheep.get(), kStation);
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(Alive(sheep));
    // Just the machine of the sheep's group is left active, here the first and the last of the
    // four.
    for (int g = 1; g <= 4; ++g) EXPECT_EQ(machines[g - 1]->object().activeSelf(), g == group);
    host::Animator* machine = machines[group - 1];
    EXPECT_EQ(station->ShearingStationAnimator.get(), machine);
    EXPECT_TRUE(machine->IsTriggerSet("StartCutting"));
    EXPECT_FALSE(machine->IsTriggerSet("EndCutting"));

    // The checks bracket two moments: the cut ends between 4.9 and 5.1 seconds after entry, and
    // the shorn sheep appears between 6.9 and 7.1. The entrance stays locked until then.
    Seconds(4.9f);
    EXPECT_FALSE(machine->IsTriggerSet("EndCutting"));
    Seconds(0.2f);
    EXPECT_TRUE(machine->IsTriggerSet("EndCutting"));
    EXPECT_TRUE(ShornOut().empty());
    EXPECT_TRUE(Locked());

    Seconds(1.8f);
    EXPECT_TRUE(ShornOut().empty());
    Seconds(0.2f);
    auto out = ShornOut();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->name, "Shorn " + std::to_string(group));
    EXPECT_EQ(out[0]->GetComponent<SheepGroup>()->group, group);
    EXPECT_NEAR(out[0]->transform().position().x, kOutput.x, 1e-3);
    EXPECT_NEAR(out[0]->transform().eulerAngles().z, 10.0f * group, 1e-2);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(open->activeSelf());
    machine->ResetTrigger("StartCutting");
    machine->ResetTrigger("EndCutting");
  }
}

TEST_F(ShearingTest, ASheepWithoutAUsableGroupIsUnloadedAndKept) {
  // One group above the range, one sheep without the component and one group below the range; all
  // three must take the same path.
  for (int group : {5, 0, -1}) {
    SCOPED_TRACE(group);
    host::Ref<host::SceneObject> sheep = Sheep({0, 0}, group);
    field.Step();
    MoveTo(sheep.get(), kStation);
    EXPECT_TRUE(Alive(sheep));
    EXPECT_TRUE(reverse->activeSelf());
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(open->activeSelf());
    for (auto* m : machines) EXPECT_FALSE(m->IsTriggerSet("StartCutting"));
    // The unloading runs for about 3 seconds: still on at 2.9, off by 3.1.
    Seconds(2.9f);
    EXPECT_TRUE(reverse->activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(reverse->activeSelf());
    EXPECT_TRUE(ShornOut().empty());
    // An unloaded sheep is kept and still stands in the area, so it is removed before the next
    // round brings in another.
    field.host.scene().Destroy(*sheep.get());
    field.Step();
  }
}

TEST_F(ShearingTest, TheDogWalkingInDuringACutOpensAndReversesWhileTheCutGoesOnToTime) {
  auto* dog = Dog({0, -6});
  host::Ref<host::SceneObject> sheep = Sheep({0, 0}, 2);
  field.Step();
  MoveTo(sheep.get(), kStation);
  ASSERT_TRUE(Locked());
  Seconds(2);
  MoveTo(dog, kStation);
  EXPECT_TRUE(reverse->activeSelf());
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(open->activeSelf());
  // The reverse came on 2 seconds into the cut and lasts about 3, so it is off by now; the cut has
  // kept its own time and passed its end at 5.
  Seconds(3.2f);  // 5.2 s into the cut
  EXPECT_FALSE(reverse->activeSelf());
  EXPECT_TRUE(machines[1]->IsTriggerSet("EndCutting"));
  EXPECT_TRUE(ShornOut().empty());
  Seconds(1.7f);  // 6.9 s
  EXPECT_TRUE(ShornOut().empty());
  Seconds(0.2f);  // 7.1 s
  EXPECT_EQ(ShornOut().size(), 1u);
}

TEST_F(ShearingTest, ASheepsNeighbourTriggerReachingInDoesNothing) {
  // The body stands 1.7 from the area's edge: only its neighbour circle of 2 overlaps.
  host::Ref<host::SceneObject> sheep = Sheep({kStation.x - 2.7f, 0}, 1);
  // The centre is at x 7.3, so the body reaches 7.65, short of the area's edge at 9, while the
  // neighbour circle reaches 9.3.
  field.Step(5);
  EXPECT_TRUE(Alive(sheep));
  EXPECT_FALSE(locker->activeSelf());
  EXPECT_TRUE(open->activeSelf());
  EXPECT_FALSE(reverse->activeSelf());
  for (auto* m : machines) EXPECT_FALSE(m->IsTriggerSet("StartCutting"));
}

TEST(ShearingFaults, ContentThatCannotShearAGroupIsLoggedOnceAndTheSheepUnloaded) {
  struct Case {
    const char* fault;
    std::function<void(ShearingStation&)> plant;
    const char* line;
  } cases[] = {
      {"no machine for the group", [](ShearingStation& s) { s.ShearingStations.resize(2); },
       "ShearingStation on 'Station': ShearingStations/2: no machine for group 3"},
      {"an empty machine entry", [](ShearingStation& s) { s.ShearingStations[2] = nullptr; },
       "ShearingStation on 'Station': ShearingStations/2: no machine for group 3"},
      {"an empty template entry", [](ShearingStation& s) { s.CutSheepsTypes[2] = {}; },
       "ShearingStation on 'Station': CutSheepsTypes/2: no shorn sheep for group 3"},
      {"no output point", [](ShearingStation& s) { s.NewSheepInstantiator = nullptr; },
       "ShearingStation on 'Station': NewSheepInstantiator: not set"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.fault);
    // A new rig for each fault gives a station that has not logged yet. The first two cases expect
    // the same text, so the count of 1 also relies on the log starting empty with each rig.
    ShearingRig fresh;
    c.plant(*fresh.station);
    // The second round meets the same fault again: the sheep must be unloaded as before, but
    // without a second line.
    for (int round = 0; round < 2; ++round) {
      host::Ref<host::SceneObject> sheep = fresh.Sheep({0, 0}, 3);
      fresh.field.Step();
      fresh.MoveTo(sheep.get(), kStation);
      EXPECT_TRUE(Alive(sheep));
      EXPECT_TRUE(fresh.reverse->activeSelf());
      fresh.field.host.scene().Destroy(*sheep.get());
      // Longer than the 3 seconds of unloading, so the reverse is off again and the next round
      // sees it switched on afresh.
      fresh.Seconds(3.5f);
    }
    int lines = 0;
    // Each comparison adds 0 or 1, so this counts the lines that contain the expected text.
    for (const std::string& l : host::Log::Lines()) lines += l.find(c.line) != std::string::npos;
    EXPECT_EQ(lines, 1);
  }
}

TEST_F(ShearingTest, AMachineWithoutAnAnimatorStillShears) {
  // Destroys the Animator component and leaves the machine's object in its list. The pointer in
  // machines[0] must not be used after this.
  field.host.scene().Destroy(*machines[0]);
  field.Step();
  host::Ref<host::SceneObject> sheep = Sheep({0, 0}, 1);
  field.Step();
  MoveTo(sheep.get(), kStation);
  EXPECT_FALSE(Alive(sheep));
  EXPECT_TRUE(host::Log::Contains("ShearingStation on 'Station': ShearingStations/0: 'Machine 1' carries no Animator"));
  Seconds(7.1f);
  EXPECT_EQ(ShornOut().size(), 1u);
}

TEST_F(ShearingTest, DesignerWiredCallsReachTheStation) {
  host::CallArg yes;
  yes.kind = host::ArgKind::Bool;
  yes.b = true;
  // The call goes by method name, as designers' wiring does, so renaming the method on the station
  // would break it.
  ASSERT_TRUE(host::InvokeMethod(*station, "LockEntrance", yes));
  EXPECT_TRUE(Locked());
  ASSERT_TRUE(host::InvokeMethod(*station, "UnloadSheep", {}));
  EXPECT_FALSE(Locked());
  EXPECT_TRUE(reverse->activeSelf());
  ASSERT_TRUE(host::InvokeMethod(*station, "Activate", {}));  // does nothing
  EXPECT_TRUE(reverse->activeSelf());
  // A cut started by a call for a group without a shorn sheep is refused with one line.
  host::CallArg group;
  group.kind = host::ArgKind::Int;
  // The argument's number is still 0 here, as the expected line shows. The call counts as
  // delivered even though the station refuses it, so a true result does not mean that a cut has
  // begun.
  ASSERT_TRUE(host::InvokeMethod(*station, "CuttingInSeconds", group));
  EXPECT_TRUE(host::Log::Contains("ShearingStation on 'Station': CuttingInSeconds: called with group 0"));
  group.i = 2;
  // No sheep went in, yet the cut runs its full 7 seconds and puts out the template of group 2.
  ASSERT_TRUE(host::InvokeMethod(*station, "CuttingInSeconds", group));
  Seconds(7.1f);
  auto out = ShornOut();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0]->name, "Shorn 2");
}

TEST(ShearingCheck, TheCheckNamesWhatTheStationNeeds) {
  CheckDir dir("flockwork-shearing");
  // The Reverse and Output objects exist in this scene, but the station does not refer to them; it
  // is the absent fields that are reported.
  auto scene = nlohmann::json::parse(R"({ "objects": [
    { "id": "m1", "name": "Machine 1", "components": [ { "type": "Animator" } ] },
    { "id": "m2", "name": "Machine 2" },
    { "id": "shorn", "name": "Shorn", "active": false, "tag": "sheep" },
    { "id": "open", "name": "Open" }, { "id": "door", "name": "Door" }, { "id": "rev", "name": "Reverse" },
    { "id": "out", "name": "Output" },
    { "name": "Station", "components": [ { "type": "ShearingStation",
        "ShearingStations": ["#m1", "#m2", null], "CutSheepsTypes": ["#shorn", null],
        "EnterTrigger": "#open", "EntranceLocker": "#door" } ] } ] })");
  // Objects count from 0 and the station is the eighth, hence /objects/7.
  const std::string at = "examples/Shearing.json: /objects/7/components/0/";
  // The whole list is compared, so the order matters too: absent fields first, then machines, then
  // templates, then the differing lengths. Entries count from 0 and groups from 1, so entry 1 is
  // group 2.
  std::vector<std::string> want = {
      at + "Reverse: is missing; it has no default and must be set",
      at + "NewSheepInstantiator: is missing; it has no default and must be set",
      at + "ShearingStations: ShearingStation on \"Station\": entry 1 (group 2): 'Machine 2' carries no Animator (it "
           "plays \"StartCutting\" and \"EndCutting\")",
      at + "ShearingStations: ShearingStation on \"Station\": entry 2 (group 3) must name a machine",
      at + "CutSheepsTypes: ShearingStation on \"Station\": entry 1 (group 2) must name a shorn sheep template",
      at + "CutSheepsTypes: ShearingStation on \"Station\": has 2 entries, but ShearingStations has 3: each group "
           "needs both",
  };
  EXPECT_EQ(dir.Check("Shearing", scene), want);
}

}  // namespace
}  // namespace game::test
