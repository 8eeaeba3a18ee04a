// Faults a designer can plant in content: each gives a problem line (or the sound behaviour),
// never a silent change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/content/checker.h"
#include "host/content/component_registry.h"
#include "host/content/content_copy.h"
#include "host/content/content_library.h"
#include "host/content/instantiate.h"
#include "host/core/content_rules.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/wired_calls.h"
#include "support/recorder.h"

using testing_support::Recorder;
namespace fs = std::filesystem;

namespace {

// A target of wired calls with a method both with and without an argument, as the menus' "LoadNextLevel".
class CallTarget : public host::Component {
  HOST_COMPONENT(CallTarget)
 public:
  // Written in content as a list of layer names, which is why a wrong name is reported at its own
  // position, such as /mask/1.
  host::LayerMask mask;
  int count = 0;
  // Tells which method a wired call reached: "now", "in 2.0" or the scene name it was given.
  std::string last;
  host::WiredCalls onUse;
  void Describe(host::FieldVisitor& v) override {
    v.Field("mask", mask);
    v.Field("count", count);
    v.Field("onUse", onUse);
    // Two methods share the name "Go", and the call's argument decides between them: none reaches
    // GoNow, a number reaches GoIn. Dropping either registration would leave one form of the call
    // without a target.
    v.Method("Go", this, &CallTarget::GoNow);
    v.Method("Go", this, &CallTarget::GoIn);
    v.Method("Take", this, &CallTarget::Take);
    // The contract applies to the method's argument, so a wrong scene name in a wired call is
    // reported at /onUse/0/argument and not only when the call is made.
    v.Method("Open", this, &CallTarget::Open, host::SceneName{});
  }
  void Open(const std::string& scene) { last = scene; }
  void GoNow() { last = "now"; }
  // std::to_string gives six decimals, "2.000000" for 2, and the first three characters leave
  // "2.0".
  void GoIn(float s) { last = "in " + std::to_string(s).substr(0, 3); }
  void Take(int n) { count = n; }
};

// Every kind of contract, and a rule spanning objects.
class Contracted : public host::Component {
  HOST_COMPONENT(Contracted)
 public:
  // The default lies below the minimum of 1, but content that omits the field is told that it is
  // missing, not that it is too small.
  int goal = 0;
  float reach = 1;
  std::vector<float> steps;
  std::string scene, art, target, tag, layer;
  host::Ref<host::SceneObject> marker;
  std::vector<host::Ref<host::SceneObject>> stops;
  std::vector<std::string> names;
  // The order of the fields here is also the order of their problem lines, which
  // ContractsAreCheckedAgainstTheContent compares exactly.
  void Describe(host::FieldVisitor& v) override {
    v.Field("goal", goal, host::Required{}, host::Min{1});
    v.Field("reach", reach, host::Min{0.5});
    // On a list the minimum holds for each element: [1, -1] is reported at /steps/1.
    v.Field("steps", steps, host::Min{0});
    v.Field("scene", scene, host::SceneName{});
    v.Field("art", art, host::ArtPath{});
    v.Field("target", target, host::ObjectName{});
    v.Field("tag", tag, host::TagName{});
    v.Field("layer", layer, host::LayerName{});
    v.Field("marker", marker, host::Required{});
    v.Field("stops", stops);
    v.Field("names", names);
  }
  // Rules that one field's contract cannot express. A problem given a field name is reported at
  // that field, while an empty name places it on the component, or on the instance when the
  // component comes from a template.
  void Validate(host::ContentRules& rules) override {
    // Counts entries, not filled ones: "stops": [null] has one entry and so needs one name.
    if (names.size() < stops.size()) rules.Problem("names", "must have a name for each of the stops");
    if (!rules.FindObject("Referee")) rules.Problem("", "the scene has no object named \"Referee\"");
  }
};

// The constructor registers both component types before a test writes or checks content, and
// empties the log. Check() reads the folder without running a game; Load() runs the same content
// in a Host.
struct ContentFaults : ::testing::Test, host::test::ContentCopy {
  ContentFaults() : ContentCopy("flockwork-faults") {
    testing_support::RegisterTestComponents();
    host::ComponentRegistry::Instance().Add<CallTarget>();
    host::ComponentRegistry::Instance().Add<Contracted>();
    host::Log::Clear();
  }
  // Takes the objects as the inside of a JSON array, separated by commas, so the first one is
  // /objects/0 in the problem lines. Each call replaces the previous scene.
  void Objects(const std::string& objects) { Write("scenes/Second.json", "{ \"objects\": [" + objects + "] }"); }
  std::vector<std::string> Check() { return CheckLines(); }
  // Write the content before calling this. The host needs its scene source before it can load
  // "Second" by name, and the returned flag tells whether that worked.
  bool Load() {
    library = std::make_unique<host::ContentLibrary>(dir);
    h.SetSceneSource(library.get());
    h.Provide<host::ContentLibrary>(library.get());
    return h.LoadSceneNow("Second");
  }
  // Declared before the host on purpose: members are destroyed in reverse order, so the library
  // outlives the host, which was given only a raw pointer to it.
  std::unique_ptr<host::ContentLibrary> library;
  host::Host h;
};

using Lines = std::vector<std::string>;

// Each case holds exactly one fault, and the whole list of lines is compared, so a fault that also
// sets off a second message fails its case.
TEST_F(ContentFaults, EachPlantedFaultIsAProblemLine) {
  struct Case {
    const char* what;
    const char* objects;
    const char* line;
  } cases[] = {
      {"an override's enabled of the wrong type",
       R"({ "template": "templates/pair.json", "override": { "Recorder": { "enabled": "no" } } })",
       "scenes/Second.json: /objects/0/override/Recorder/enabled: must be true or false"},
      {"an unknown layer in a mask", R"({ "components": [ { "type": "CallTarget", "mask": ["Actors", "Roof"] } ] })",
       "scenes/Second.json: /objects/0/components/0/mask/1: must be a layer name of project.json"},
      {"a fraction in a whole-number field", R"({ "components": [ { "type": "CallTarget", "count": 2.5 } ] })",
       "scenes/Second.json: /objects/0/components/0/count: must be a whole number"},
      {"a fraction to a method taking a whole number",
       R"({ "id": "t", "components": [ { "type": "CallTarget",
            "onUse": [ { "object": "#t", "component": "CallTarget", "method": "Take", "argument": 2.5 } ] } ] })",
       "scenes/Second.json: /objects/0/components/0/onUse/0: Take takes a whole number, not 2.500000"},
      {"an argument to a method taking none",
       R"({ "id": "t", "components": [ { "type": "CallTarget", "onUse": [
            { "object": "#t", "component": "Recorder", "method": "Bump", "argument": 1 } ] }, { "type": "Recorder" } ] })",
       "scenes/Second.json: /objects/0/components/0/onUse/0: Bump takes no argument; this one would be ignored"},
      {"a scene name that is not a scene",
       R"({ "id": "t", "components": [ { "type": "CallTarget", "onUse": [
            { "object": "#t", "component": "CallTarget", "method": "Open", "argument": "Thrid" } ] } ] })",
       "scenes/Second.json: /objects/0/components/0/onUse/0/argument: names \"Thrid\", which is not a scene of "
       "project.json"},
      {"a method that is not there",
       R"({ "id": "t", "components": [ { "type": "CallTarget", "onUse": [
            { "object": "#t", "component": "CallTarget", "method": "Leap" } ] } ] })",
       "scenes/Second.json: /objects/0/components/0/onUse/0: CallTarget has no method Leap"},
  };
  // Every case overwrites the same scene file, so no fault carries over to the next one.
  for (const Case& c : cases) {
    Objects(c.objects);
    EXPECT_EQ(Check(), Lines{c.line}) << c.what;
  }
}

TEST_F(ContentFaults, AWholeNumberArgumentReachesTheOverloadThatTakesOne) {
  Objects(R"({ "id": "t", "name": "T", "components": [ { "type": "CallTarget", "onUse": [
      { "object": "#t", "component": "CallTarget", "method": "Go", "argument": 2 } ] } ] })");
  // The content writes 2, a whole number, while the overload takes a float. The checker must
  // accept that as readily as the call does.
  EXPECT_EQ(Check(), Lines{});
  ASSERT_TRUE(Load());
  auto* t = h.scene().Find("T")->GetComponent<CallTarget>();
  t->onUse.Invoke();
  EXPECT_EQ(t->last, "in 2.0");
  // An empty argument picks the other overload, which proves that the name alone does not settle
  // the choice.
  host::InvokeMethod(*t, "Go", {});
  EXPECT_EQ(t->last, "now");
}

TEST_F(ContentFaults, AnOverrideDisablesAndACopyKeepsItsOwnFlags) {
  // "P" gets its disabled flag through a template override, "Kid" has its own written in the
  // scene. "Kid" also differs from the defaults in its active flag and layer, so a copy that fell
  // back to defaults would be noticed.
  Objects(R"({ "template": "templates/pair.json", "name": "P", "override": { "Recorder": { "enabled": false } } },
             { "name": "Parent", "children": [ { "name": "Kid", "active": false, "layer": "Actors",
                                                 "components": [ { "type": "Recorder", "enabled": false } ] } ] })");
  ASSERT_TRUE(Load());
  EXPECT_FALSE(h.scene().Find("P")->GetComponent<Recorder>()->enabled());
  h.Frame(0);
  auto* kid = h.scene().Find("Parent")->FindChild("Kid");
  // The child is copied once directly and once as part of its parent, since the flags must survive
  // in the root of a copy and further down alike. "Actors" is layer 8.
  for (host::SceneObject* copy : {host::Instantiate(*kid), host::Instantiate(*h.scene().Find("Parent"))->FindChild("Kid")}) {
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->layer, 8);
    EXPECT_FALSE(copy->GetComponent<Recorder>()->enabled());
  }
}

TEST_F(ContentFaults, AComponentDisabledBeforeItsFirstFrameStartsOnlyWhenEnabled) {
  Objects(R"({ "name": "R", "components": [ { "type": "Recorder", "label": "a" } ] })");
  ASSERT_TRUE(Load());
  auto* r = h.scene().Find("R")->GetComponent<Recorder>();
  r->SetEnabled(false);
  // Cleared after the component is disabled, so that anything in the journal afterwards was
  // written by the frame.
  Recorder::Journal().clear();
  h.Frame(0.02f);
  EXPECT_EQ(Recorder::Journal(), Lines{});
  r->SetEnabled(true);
  h.Frame(0.02f);
  // At least two entries, since the frame may record more after them. Only the first two and their
  // order matter: enable comes before start.
  ASSERT_GE(Recorder::Journal().size(), 2u);
  EXPECT_EQ(Recorder::Journal()[0], "a.enable");
  EXPECT_EQ(Recorder::Journal()[1], "a.start");
}

TEST_F(ContentFaults, ContractsAreCheckedAgainstTheContent) {
  // The art file must exist before the check, because the contract on "art" looks for it in the
  // content folder.
  Write("art/spot.json", R"({ "shapes": [ { "type": "circle" } ] })");
  // "Fine" sits on the limits: reach 0.5 equals its minimum and steps holds a 0. The "Referee"
  // object is there only to satisfy the rule in Validate.
  Objects(R"({ "id": "m", "name": "Marker" },
             { "name": "Fine", "components": [ { "type": "Contracted", "goal": 3, "reach": 0.5, "steps": [0, 2],
                 "scene": "First", "art": "art/spot.json", "target": "Marker", "tag": "sheep", "layer": "Actors",
                 "marker": "#m" } ] },
             { "name": "Referee" })");
  EXPECT_EQ(Check(), Lines{});
  // Breaks every contract at once. "goal" is left out, the one stop has no name, and rewriting the
  // scene has removed "Referee".
  Objects(R"({ "id": "m", "name": "Marker" },
             { "name": "Faulty", "components": [ { "type": "Contracted", "reach": 0.25, "steps": [1, -1],
                 "scene": "Third", "art": "art/gone.json", "target": "Nobody", "tag": "goat", "layer": "Roof",
                 "marker": null, "stops": ["#m"] } ] })");
  const std::string at = "scenes/Second.json: /objects/1/components/0";
  // Field contracts come first, in the order of Describe, then the two rules from Validate. A
  // marker of null gets a different message from a missing one, as goal shows.
  EXPECT_EQ(Check(), (Lines{
                         at + "/goal: is missing; it has no default and must be set",
                         at + "/reach: must be at least 0.5",
                         at + "/steps/1: must be at least 0",
                         at + "/scene: names \"Third\", which is not a scene of project.json",
                         at + "/art: names \"art/gone.json\", which is not a file of the content folder",
                         at + "/target: names \"Nobody\", but the scene has no object of that name",
                         at + "/tag: names \"goat\", which is not a tag of project.json",
                         at + "/layer: names \"Roof\", which is not a layer of project.json",
                         at + "/marker: must be set (it may not be null)",
                         at + "/names: Contracted on \"Faulty\": must have a name for each of the stops",
                         at + ": Contracted on \"Faulty\": the scene has no object named \"Referee\"",
                     }));
}

TEST_F(ContentFaults, AnOverrideNeedNotRepeatRequiredFieldsAndRulesPointAtTheInstance) {
  Write("templates/goal.json", R"({ "name": "Goal", "components": [ { "type": "Contracted", "goal": 2, "marker": "#self" } ],
                                    "id": "self" })");
  // "goal" and "marker" are absent from the override and must not count as missing, because the
  // template sets them. The one null stop without a name breaks the first rule, and no object is
  // called "Referee".
  Objects(R"({ "template": "templates/goal.json", "override": { "Contracted": { "reach": 2, "stops": [null] } } })");
  EXPECT_EQ(Check(), (Lines{
                         "scenes/Second.json: /objects/0/override/Contracted/names: Contracted on \"Goal\": must have a "
                         "name for each of the stops",
                         "scenes/Second.json: /objects/0: Contracted on \"Goal\": the scene has no object named \"Referee\"",
                     }));
}

}  // namespace

namespace {

// The nesting limit counts arrays and objects, not brackets inside texts, and an empty innermost
// one counts as the level round it; a file just past the limit is refused whole.
TEST_F(ContentFaults, NestingCountsContainersNotBracketsInTexts) {
  // Wraps the inner text in the given number of lists: nested(2, "1") is "[[1]]".
  auto nested = [](int levels, const std::string& inner) {
    return std::string(static_cast<std::size_t>(levels), '[') + inner + std::string(static_cast<std::size_t>(levels), ']');
  };
  // Taken from the library, so the cases stay right at the edge when the limit changes.
  const int limit = host::ContentLibrary::kMaxJsonNesting;
  struct Case {
    const char* what;
    std::string text;
    bool read;
  } cases[] = {
      {"brackets and escaped quotes in a text", R"({ "comment": "[[[\"{{{)" + std::string(2000, '[') + R"(" })", true},
      {"at the limit round a value", nested(limit, "1"), true},
      {"past the limit round a value", nested(limit + 1, "1"), false},
      {"an empty innermost list at one past the limit", nested(limit + 1, ""), true},
      {"past the limit round a text", nested(limit + 1, R"("x")"), false},
  };
  library = std::make_unique<host::ContentLibrary>(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("assets/nest.json", c.text);
    nlohmann::json out;
    host::Problems problems;
    // Being read and having no problems must agree: a refused file always gives a reason, and an
    // accepted one gives none. Both outputs are new in each round, so an earlier refusal cannot
    // show up here.
    EXPECT_EQ(library->ReadJson("assets/nest.json", out, problems), c.read);
    EXPECT_EQ(problems.Empty(), c.read);
  }
}

}  // namespace
