/*
 * Tests the way from animation files on disk to a playing animator, and the content checker that
 * reads the same files. Each test works on its own copy of the fixture folder, so it can edit a
 * file and then either check the folder or load its stage scene and run it. Playing tests call
 * Start after their edits, since the libraries and the host are created there. Checker tests need
 * no host and compare the reported lines as text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/anim/animation_library.h"
#include "host/anim/animation_system.h"
#include "host/anim/animator.h"
#include "host/content/checker.h"
#include "host/content/content_library.h"
#include "host/setup/host_types.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "support/recorder.h"

namespace fs = std::filesystem;

namespace {

// A copy of the animation fixture that a test may spoil, with a host that plays it.
struct AnimFiles : ::testing::Test {
  // The process id and the test's name keep tests that run side by side out of each other's
  // folders. Removing the folder first clears what an interrupted run left behind, and also lets a
  // test call SetUp again to get back an unspoiled copy.
  void SetUp() override {
    host::RegisterHostTypes();
    testing_support::RegisterTestComponents();
    host::Log::Clear();
    dir = fs::temp_directory_path() / ("flockwork-anim-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::copy(FLOCKWORK_FIXTURE_DIR "/anim", dir, fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(dir); }

  // A file that cannot be opened reads as empty text, so a wrong path shows up in Replace as text
  // that was not found.
  std::string Read(const std::string& rel) {
    std::ifstream in(dir / rel);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir / rel, std::ios::trunc) << text; }
  // Changes the first match only, so `from` must be long enough to single out the right place. The
  // assertion stops a test from passing on an edit that never happened, though it returns from
  // this helper alone and not from the calling test.
  void Replace(const std::string& rel, const std::string& from, const std::string& to) {
    std::string text = Read(rel);
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << rel;
    Write(rel, text.replace(at, from.size(), to));
  }
  std::vector<std::string> CheckLines() {
    std::vector<std::string> out;
    for (auto& p : host::CheckContent(dir)) out.push_back(p.Text());
    return out;
  }

  // Loads the stage scene into a host that runs the animation pass.
  void Start() {
    // The order matters: the animation library is built on the content library, and the host is
    // given plain pointers to both.
    content = std::make_unique<host::ContentLibrary>(dir);
    animations = std::make_unique<host::AnimationLibrary>(*content);
    runner = std::make_unique<host::Host>();
    runner->SetSceneSource(content.get());
    runner->Provide<host::ContentLibrary>(content.get());
    runner->Provide<host::AnimationLibrary>(animations.get());
    runner->AddSystem(std::make_unique<host::AnimationSystem>());
    ASSERT_TRUE(runner->LoadSceneNow("Stage"));
  }
  host::SceneObject* Find(const char* name) { return runner->scene().Find(name); }
  host::Animator* AnimatorOf(const char* name) { return Find(name)->GetComponent<host::Animator>(); }
  int Calls(const char* name) { return Find(name)->GetComponent<testing_support::Recorder>()->number; }
  void Run(int frames, float dt = 0.05f) {
    for (int i = 0; i < frames; ++i) runner->Frame(dt);
  }

  // Members are destroyed in reverse order, so the host goes first and the libraries it points to
  // go after it.
  fs::path dir;
  std::unique_ptr<host::ContentLibrary> content;
  std::unique_ptr<host::AnimationLibrary> animations;
  std::unique_ptr<host::Host> runner;
};

// Two objects share one controller but keep their own parameters and play time, so what is set on
// Thrower must not reach Twin.
TEST_F(AnimFiles, AControllerFromItsFilesPlaysSharedByEveryAnimatorThatNamesIt) {
  // The untouched fixture gives no lines at all, so a line in the other tests comes from their
  // edit.
  EXPECT_EQ(CheckLines(), std::vector<std::string>{});
  Start();
  host::Animator* thrower = AnimatorOf("Thrower");
  ASSERT_NE(thrower->GetController(), nullptr);
  EXPECT_EQ(thrower->GetController(), AnimatorOf("Twin")->GetController());
  EXPECT_EQ(thrower->GetInteger("state"), 1) << "declared default";

  // Five frames of 0.05 s make 0.25 s, halfway to the key of 20 degrees at 0.5 s, hence the 10.
  Run(5);
  EXPECT_TRUE(thrower->IsInState("Stand"));
  EXPECT_NEAR(Find("Thrower")->FindChild("Arm")->transform().localEulerAngles().z, 10.0f, 1e-3);

  // Both values lead out of Stand, the number to Wave and the trigger to Throw, so this decides
  // which transition is tried first.
  thrower->SetInteger("state", 2);
  thrower->SetTrigger("throw");
  Run(1);
  EXPECT_TRUE(thrower->IsInState("Throw")) << "\"any\" comes first";
  // With the frame before, the throw has had 13 × 0.05 = 0.65 s, just past its length of 0.6 s, so
  // its event must have fired once.
  Run(12);
  EXPECT_EQ(Calls("Thrower"), 1);
  EXPECT_EQ(Calls("Twin"), 0);
  host::Vec3 arm = Find("Thrower")->FindChild("Arm")->transform().localPosition();
  EXPECT_NEAR(arm.x, 0.6f, 1e-5);
  // The clip's position keys hold two numbers, so the arm keeps its own depth.
  EXPECT_NEAR(arm.z, 0.5f, 1e-6);
  Run(2);
  EXPECT_TRUE(thrower->IsInState("Wave")) << "back to Stand after the throw, then on to Wave";
}

// The edit reaches as far as the label "twin" because both objects name the same controller file,
// and the path alone would match the first of them.
TEST_F(AnimFiles, AControllerThatCannotBeReadLeavesAnAnimatorOfParametersAndOneLogLine) {
  Replace("scenes/Stage.json", "\"anim/thrower.controller.json\" },\n        { \"type\": \"Recorder\", \"label\": \"twin\"",
          "\"anim/lost.controller.json\" },\n        { \"type\": \"Recorder\", \"label\": \"twin\"");
  Start();
  Run(3);
  // Counting after three frames shows that the failure is not logged again on every frame.
  int lines = 0;
  for (const std::string& line : host::Log::Lines())
    if (line.find("Animator on 'Twin'") != std::string::npos) {
      ++lines;
      EXPECT_NE(line.find("anim/lost.controller.json"), std::string::npos) << line;
    }
  EXPECT_EQ(lines, 1);
  host::Animator* twin = AnimatorOf("Twin");
  EXPECT_EQ(twin->GetController(), nullptr);
  twin->SetTrigger("throw");
  Run(3);
  EXPECT_TRUE(twin->IsTriggerSet("throw")) << "kept, as without a controller";
  // The other animator still plays, so one unreadable path does not disturb the rest of the scene.
  EXPECT_TRUE(AnimatorOf("Thrower")->IsInState("Stand"));
}

// One edit and its result: in `file`, `from` becomes `to`, and `line` is the complete line the
// checker must then give.
struct Fault {
  const char* file;
  const char* from;
  const char* to;
  const char* line;
};

TEST_F(AnimFiles, TheCheckerNamesEachFaultWithItsFileAndPointer) {
  // Pointers count from zero, so /events/0 is the first event. A fault within a file is reported
  // against that file. One that depends on the object playing the clip is reported against the
  // scene's animator, because the same clip may suit one object and not another. Where a member
  // has to disappear, the edit puts a "comment" in its place so that the text stays valid JSON.
  const Fault faults[] = {
      {"anim/throw.clip.json", "\"method\": \"Bump\"", "\"method\": \"Nope\"",
       "anim/throw.clip.json: /events/0/method: Recorder has no method \"Nope\""},
      {"anim/throw.clip.json", "\"component\"", "\"path\": \"Arm\", \"component\"",
       "scenes/Stage.json: /objects/0/components/0/controller: \"anim/throw.clip.json\" /events/0 calls Recorder, "
       "which \"Arm\" does not have"},
      {"anim/throw.clip.json", "\"component\"", "\"path\": \"Leg\", \"component\"",
       "scenes/Stage.json: /objects/1/components/0/controller: \"anim/throw.clip.json\" /events/0 calls Recorder "
       "on \"Leg\", which is not a child here"},
      {"anim/throw.clip.json", "\"component\": \"Recorder\"", "\"component\": \"Farmhand\"",
       "anim/throw.clip.json: /events/0/component: \"Farmhand\" is not a component type"},
      {"scenes/Stage.json", "\"anim/thrower.controller.json\" },\n        { \"type\": \"Recorder\", \"label\": \"twin\"",
       "\"anim/lost.controller.json\" },\n        { \"type\": \"Recorder\", \"label\": \"twin\"",
       "scenes/Stage.json: /objects/1/components/0/controller: \"anim/lost.controller.json\" cannot be used: cannot "
       "be read (no such file?)"},
      {"anim/thrower.controller.json", "\"to\": \"Stand\"", "\"to\": \"Jump\"",
       "anim/thrower.controller.json: /transitions/1/to: \"Jump\" is not a state"},
      {"anim/thrower.controller.json", "\"parameter\": \"state\"", "\"parameter\": \"mood\"",
       "anim/thrower.controller.json: /transitions/2/conditions/0/parameter: \"mood\" is not among the controller's "
       "parameters"},
      {"anim/thrower.controller.json", "\"mode\": \"trigger\"", "\"mode\": \"greater\"",
       "anim/thrower.controller.json: /transitions/0/conditions/0/mode: does not test a parameter of type trigger"},
      {"anim/thrower.controller.json", "\"exitTime\": 1", "\"exitTime\": 1, \"blend\": 0.2",
       "anim/thrower.controller.json: /transitions/1/blend: is not a member here"},
      {"anim/thrower.controller.json", "\"exitTime\": 1", "\"exitTime\": 1, \"duration\": -0.2",
       "anim/thrower.controller.json: /transitions/1/duration: must be from 0 to 1e+06"},
      {"anim/thrower.controller.json", "\"exitTime\": 1", "\"comment\": \"never\"",
       "anim/thrower.controller.json: /transitions/1/conditions: a transition needs a condition or an exit time"},
      {"anim/thrower.controller.json", "\"defaultState\": \"Stand\"", "\"defaultState\": \"Sit\"",
       "anim/thrower.controller.json: /defaultState: \"Sit\" is not a state"},
      {"anim/thrower.controller.json", "\"anim/throw.clip.json\"", "\"anim/gone.clip.json\"",
       "anim/thrower.controller.json: /states/2/clip: \"anim/gone.clip.json\" cannot be used: cannot be read (no such "
       "file?)"},
      {"anim/stand.clip.json", "{\"time\": 0.5, \"value\": 20}", "{\"time\": 1.5, \"value\": 20}",
       "anim/stand.clip.json: /tracks/0/keys/1/time: must be from 0 to 1"},
      {"anim/stand.clip.json", "\"rotation\"", "\"spin\"",
       "anim/stand.clip.json: /tracks/0/property: must be one of position, rotation, scale, sprite, color, alpha, "
       "active, rect.anchoredPosition, rect.size"},
      {"anim/throw.clip.json", "\"value\": [0.6, 1.2]", "\"value\": \"far\"",
       "anim/throw.clip.json: /tracks/0/keys/1/value: must be an array of 2 or 3 numbers"},
      {"anim/stand.clip.json", "\"tracks\": [", "\"tracks\": [{\"property\": \"sprite\", \"keys\": [{\"time\": 0, \"value\": \"art/none.json\"}]},",
       "anim/stand.clip.json: /tracks/0/keys/0/value: \"art/none.json\" is not a file of the content folder"},
      {"anim/throw.clip.json", "\"length\": 0.6", "\"length\": 0",
       "anim/throw.clip.json: /length: must be more than 0 seconds"},
  };
  for (const Fault& f : faults) {
    // Each fault starts from a fresh copy; otherwise the edits would pile up and later lines could
    // come from earlier faults.
    SetUp();
    Replace(f.file, f.from, f.to);
    auto lines = CheckLines();
    // The line only has to be among the results, since one edit may cause further complaints
    // elsewhere.
    EXPECT_NE(std::find(lines.begin(), lines.end(), f.line), lines.end())
        << "expected: " << f.line << "\n got: " << ::testing::PrintToString(lines);
  }
}

// The text is valid JSON, so it is the file's name that is objected to. Comparing the whole list
// also shows that nothing else is reported.
TEST_F(AnimFiles, AFileUnderAnimThatIsNeitherControllerNorClipIsNamed) {
  Write("anim/notes.json", "{}");
  EXPECT_EQ(CheckLines(), std::vector<std::string>{
                              "anim/notes.json: /: is neither a controller (NAME.controller.json) nor a clip "
                              "(NAME.clip.json)"});
}

}  // namespace
