/*
 * Loads the fixture's scenes through a content library into a host and checks what stands in the
 * scene afterwards. The library serves both as the host's scene source and as a service, and the
 * host builds objects, fields and references from it. The Recorder's journal shows in which order
 * hooks ran, and the log shows what was reported. Both are shared by the whole process, so the
 * tests clear them before the part they measure. Later tests cover scene changes, copies,
 * templates, wired calls and a scene with faults in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/content/content_library.h"
#include "host/content/instantiate.h"
#include "host/core/host.h"
#include "host/core/wired_calls.h"
#include "host/core/log.h"
#include "support/recorder.h"

using testing_support::Plain;
using testing_support::Recorder;

namespace {

// The library is declared before the host, which holds pointers to it, so that the host is
// destroyed first.
struct SceneContentTest : ::testing::Test {
  SceneContentTest() : library(FLOCKWORK_FIXTURE_DIR "/core") {
    testing_support::RegisterTestComponents();
    host.SetSceneSource(&library);
    host.Provide<host::ContentLibrary>(&library);
    Recorder::Journal().clear();
    host::Log::Clear();
  }
  // Gives null when no object of that name is found. Tests that use the result directly rely on
  // the fixture's content having the object.
  Recorder* RecorderOn(const std::string& name) {
    auto* o = host.scene().Find(name);
    return o ? o->GetComponent<Recorder>() : nullptr;
  }
  host::ContentLibrary library;
  host::Host host;
};

TEST_F(SceneContentTest, LoadsObjectsFieldsReferencesAndTemplateInstances) {
  ASSERT_TRUE(host.LoadSceneNow("First"));
  EXPECT_TRUE(host::Log::Contains("Loaded scene 'First'"));
  // The streamed text is evaluated only if the check fails, so list()[0] is not read from an empty
  // list.
  EXPECT_TRUE(library.problems().Empty()) << library.problems().list()[0].Text();
  auto* flock = host.scene().Find("Flock");
  ASSERT_NE(flock, nullptr);
  EXPECT_EQ(flock->tag, "sheep");
  EXPECT_EQ(flock->layer, 8);
  EXPECT_NEAR(flock->transform().eulerAngles().z, 90, 1e-3);
  // Keeper and Flock refer to each other, so neither reference can be settled until both objects
  // exist.
  EXPECT_EQ(RecorderOn("Keeper")->other.get(), flock);
  EXPECT_EQ(RecorderOn("Flock")->peer.get(), RecorderOn("Keeper"));
  auto* lamb = flock->FindChild("Lamb");
  ASSERT_NE(lamb, nullptr);
  EXPECT_FALSE(lamb->activeSelf());
  EXPECT_FLOAT_EQ(lamb->GetComponent<Plain>()->speed, 3);
  // The instance keeps the template's internal wiring and takes the scene's overrides.
  auto* pair = host.scene().Find("PairCopy");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->transform().position().x, 5);
  EXPECT_EQ(pair->GetComponent<Recorder>()->label, "overridden");
  // The override points out of the instance to an object of the scene, while the peer below stays
  // inside this instance.
  EXPECT_EQ(pair->GetComponent<Recorder>()->other.get(), host.scene().Find("Keeper"));
  EXPECT_EQ(pair->GetComponent<Recorder>()->peer.get(), pair->FindChild("Inner")->GetComponent<Recorder>());
}

TEST_F(SceneContentTest, EveryOnCreateSeesTheWholeSceneAndStartsWaitForTheFirstFrame) {
  host.LoadSceneNow("First");
  auto& j = Recorder::Journal();
  // Parents come before their children. The label "overridden" in the entries shows that the
  // fields, overrides included, were filled in before the create hook ran.
  std::vector<std::string> expected = {"keeper.create", "keeper.enable", "flock.create", "flock.enable",
                                       "overridden.create", "overridden.enable", "inner.create", "inner.enable"};
  EXPECT_EQ(j, expected);
  j.clear();
  // A frame of no length still runs the waiting starts.
  host.Frame(0);
  EXPECT_EQ(j[0], "keeper.start");
}

TEST_F(SceneContentTest, SceneLoadHappensAtTheEndOfTheFrameAndKeepsSurvivors) {
  host.LoadSceneNow("First");
  host.scene().KeepAcrossLoads(*host.scene().Find("Keeper"));
  host::Ref<host::SceneObject> flock = host.scene().Find("Flock");
  // Asks for a scene by its index in the project's list; 1 is Second. The change itself waits for
  // the end of the next frame.
  host.LoadScene(1);
  EXPECT_TRUE(flock);  // not yet
  Recorder::Journal().clear();
  host.Frame(0.02f);
  EXPECT_FALSE(flock);
  EXPECT_EQ(host.activeSceneName(), "Second");
  EXPECT_NE(host.scene().Find("Keeper"), nullptr);
  EXPECT_NE(host.scene().Find("Newcomer"), nullptr);
  EXPECT_TRUE(host::Log::Contains("Loaded scene 'Second'"));
  // The surviving keeper's reference into the old scene now reads as none.
  EXPECT_FALSE(RecorderOn("Keeper")->other);
}

TEST_F(SceneContentTest, CopiesRemapInnerReferencesAndKeepOuterOnes) {
  host.LoadSceneNow("First");
  // Uses up the original's pending start. Without this frame it would run together with the copy's
  // below, and the count at the end would be 2 instead of 1.
  host.Frame(0);
  auto* pair = host.scene().Find("PairCopy");
  Recorder::Journal().clear();
  // The position given replaces the original's, so the copy stands at x 9 and not at 5.
  auto* copy = host::Instantiate(*pair, {9, 9, 0});
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, pair);
  auto* inner = copy->FindChild("Inner");
  ASSERT_NE(inner, nullptr);
  // References inside the copied tree must lead to the copy's own parts, in both directions;
  // Keeper is outside the tree and stays the target as it was.
  EXPECT_EQ(copy->GetComponent<Recorder>()->peer.get(), inner->GetComponent<Recorder>());
  EXPECT_EQ(inner->GetComponent<Recorder>()->other.get(), copy);
  EXPECT_EQ(copy->GetComponent<Recorder>()->other.get(), host.scene().Find("Keeper"));
  EXPECT_EQ(copy->transform().position().x, 9);
  // Created and enabled during the copy, started before the next frame.
  EXPECT_EQ(Recorder::Journal().front(), "overridden.create");
  EXPECT_EQ(std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "overridden.start"), 0);
  host.Frame(0);
  EXPECT_EQ(std::count(Recorder::Journal().begin(), Recorder::Journal().end(), "overridden.start"), 1);
}

TEST_F(SceneContentTest, TemplateFilesInstantiateWithTheirOwnWiring) {
  host.LoadSceneNow("Second");
  std::string error;
  host::TemplateRef t{"templates/pair.json", library.GetTemplate("templates/pair.json", error), {}};
  // Two instances of one template: each must be wired to its own Inner and not to the other's.
  auto* a = host::Instantiate(t, {1, 0, 0});
  auto* b = host::Instantiate(t, {2, 0, 0});
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->GetComponent<Recorder>()->peer.get(), a->FindChild("Inner")->GetComponent<Recorder>());
  EXPECT_EQ(b->GetComponent<Recorder>()->peer.get(), b->FindChild("Inner")->GetComponent<Recorder>());
}

TEST_F(SceneContentTest, WiredCallsReachDescribedMethods) {
  host.LoadSceneNow("Second");
  auto* rec = RecorderOn("Newcomer");
  host::WiredCalls calls;
  host::CallArg seven;
  // The kind says which member of the argument holds the value, so both have to be set.
  seven.kind = host::ArgKind::Int;
  seven.i = 7;
  calls.calls.push_back({host.scene().Find("Newcomer"), "Recorder", "SetNumber", seven});
  calls.calls.push_back({host.scene().Find("Newcomer"), "Recorder", "Bump", {}});
  // A name that does not resolve gives a log line; Invoke still returns normally.
  calls.calls.push_back({host.scene().Find("Newcomer"), "Recorder", "NoSuchMethod", {}});
  calls.Invoke();
  // The calls run in list order: SetNumber gives 7 and Bump makes it 8. The other way round the
  // result would be 7.
  EXPECT_EQ(rec->number, 8);
  EXPECT_TRUE(host::Log::Contains("has no method NoSuchMethod"));
}

}  // namespace

namespace {

TEST(SceneContentFaults, ABrokenSceneLoadsWhatItCanAndSaysWhatIsWrong) {
  namespace fs = std::filesystem;
  testing_support::RegisterTestComponents();
  // The process id keeps runs at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("flockwork-broken-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(FLOCKWORK_FIXTURE_DIR "/core", dir, fs::copy_options::recursive);
  // Three faults of different reach: a field of the wrong type, an object with a wrong name and
  // wrong components, and an entry that is no object.
  std::ofstream(dir / "scenes/Second.json", std::ios::trunc) << R"({ "objects": [
      { "name": "Fine", "components": [ { "type": "Recorder", "label": 7 }, { "type": "Plain", "speed": 2 } ] },
      { "name": 12, "components": "none" },
      "not an object" ] })";
  host::ContentLibrary library(dir);
  host::Host host;
  host.SetSceneSource(&library);
  host::Log::Clear();
  // False reports the problems, yet the scene has become the active one with whatever could be
  // built.
  EXPECT_FALSE(host.LoadSceneNow("Second"));
  EXPECT_EQ(host.activeSceneName(), "Second");
  auto* fine = host.scene().Find("Fine");
  ASSERT_NE(fine, nullptr);
  EXPECT_EQ(fine->GetComponent<Recorder>()->label, "r");  // the bad value left the default
  // The fault in the Recorder before it does not keep the next component from getting its values.
  EXPECT_FLOAT_EQ(fine->GetComponent<Plain>()->speed, 2);
  EXPECT_TRUE(host::Log::Contains("scenes/Second.json: /objects/0/components/0/label: must be a string"));
  EXPECT_TRUE(host::Log::Contains("scenes/Second.json: /objects/2: must be an object"));
  host.Frame(0.02f);  // and the game goes on
  fs::remove_all(dir);
}

}  // namespace
