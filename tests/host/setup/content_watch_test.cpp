// A designer's edits reach the running game: a headless host wired as the game wires it, with
// watching on, over a small content folder of the test's own, is stepped frame by frame while
// its files change.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/services/localization.h"
#include "host/setup/host_types.h"
#include "host/setup/install_engine.h"
#include "host/ui/text.h"
#include "support/run_binary.h"

namespace {

namespace fs = std::filesystem;
using host::Log;
using testing_support::TempDir;

// The scene in play depends on one file of each other kind: a picture, a template and, through the
// key field.sign, the English texts. The first quoted "Field" must remain the object's name,
// because a case below replaces exactly that.
constexpr const char* kField = R"({ "objects": [
  { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [ { "type": "Camera" } ] },
  { "name": "Field" },
  { "name": "Mark", "components": [ { "type": "SpriteRenderer", "sprite": "art/mark.json" } ] },
  { "template": "templates/post.json" },
  { "name": "Sign", "components": [ { "type": "Text" }, { "type": "LocalizedText", "translationName": "field.sign" } ] } ] })";
// The child's name is the marker: finding "Cap" in the scene shows that this version of the
// template was built.
constexpr const char* kPost = R"({ "name": "Post", "children": [ { "name": "Cap" } ] })";
constexpr const char* kMark = R"({ "shapes": [ { "type": "circle", "radius": 0.5 } ] })";
// The key has to match translationName in the scene above, or the sign would not show this text.
constexpr const char* kEnglish = R"({ "entries": { "field.sign": { "text": "Welcome" } } })";

class ContentWatchTest : public ::testing::Test {
 protected:
  // All files are written before Open, which reads the project and loads the scene from them.
  ContentWatchTest() : content("watch-content") {
    host::RegisterHostTypes();
    // The third scene is part of the project but never loaded, so one case can edit a file that
    // the running scene does not use.
    Write("project.json", R"({ "scenes": ["scenes/Start.json", "scenes/Field.json", "scenes/Other.json"] })");
    Write("scenes/Start.json", R"({ "objects": [] })");
    Write("scenes/Other.json", R"({ "objects": [ { "name": "Elsewhere" } ] })");
    Write("scenes/Field.json", kField);
    Write("templates/post.json", kPost);
    Write("art/mark.json", kMark);
    Write("i18n/languages.json", R"({ "languages": [ { "code": "en", "name": "English" } ] })");
    Write("i18n/en.json", kEnglish);
    Open(host::DisplayOptions::Headless());
  }

  // The game's wiring without the game: the content, the texts, the engine, the watch.
  struct Running {
    Running(const fs::path& root, const host::DisplayOptions& display)
        : library(root), localization(root / "i18n", nullptr) {
      localization.Choose("en", {});
      // The host gets plain pointers to the library and the texts. Both are handed over before the
      // engine is installed, and the watch comes last because it takes the installed engine.
      host.SetSceneSource(&library);
      host.Provide<host::ContentLibrary>(&library);
      host.Provide<host::Localization>(&localization);
      engine = host::InstallEngine(host, library.project(), display);
      host::WatchContent(host, engine);
    }
    // Empties the engine while the host and both services it was wired with are still alive.
    ~Running() { engine = {}; }
    // Declared before the host, like the texts, so that both outlive the host that points to them.
    host::ContentLibrary library;
    host::Localization localization;
    host::Host host;
    host::InstalledEngine engine;
  };

  void Open(const host::DisplayOptions& display) {
    // The old run ends before a new one is built, so two never watch the folder at once, and the
    // log is cleared after that so it holds only lines of the new run.
    running.reset();
    Log::Clear();
    host::Random::Seed(1);
    running = std::make_unique<Running>(content.path, display);
    EXPECT_TRUE(running->host.LoadSceneNow("Field"));
    RunSeconds(2 / 60.0);
  }
  void RunSeconds(double seconds) {
    // Steps of 1/60 do not add up exactly, and the small margin keeps rounding from adding a
    // frame: 0.5 gives 30 frames and 2/60 gives two. Nothing sleeps; the host is simply told that
    // the time has passed.
    for (double t = 0; t < seconds - 1e-6; t += 1 / 60.0) running->host.Frame(1 / 60.0f);
  }

  void Write(const std::string& rel, const std::string& text) {
    fs::path p = content.path / rel;
    fs::create_directories(p.parent_path());
    const bool existed = fs::exists(p);
    // Has to be read before the write below changes it. A new file has no earlier time to compare
    // with.
    const auto before = existed ? fs::last_write_time(p) : fs::file_time_type{};
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    // A later time than before, however coarse the file system's clock.
    if (existed && fs::last_write_time(p) <= before) fs::last_write_time(p, before + std::chrono::seconds(1));
  }
  // An edit, then half a second of play: the designer looks at the game again.
  void Edit(const std::string& rel, const std::string& text) {
    Write(rel, text);
    RunSeconds(0.5);
  }
  // Cases keep the result to see by identity whether the scene was built anew. They only compare
  // an old pointer after an edit and never follow it.
  host::SceneObject* Find(const std::string& name) { return running->host.scene().Find(name); }
  // Looks the sign up afresh on each call, so it also works after a reload. A missing sign gives a
  // text that fails the comparison readably.
  std::string SignText() {
    host::SceneObject* sign = Find("Sign");
    auto* text = sign ? sign->GetComponent<host::Text>() : nullptr;
    return text ? text->text : "(no sign)";
  }

  // Declared before the running game, so the game is destroyed first, while its files still exist.
  TempDir content;
  std::unique_ptr<Running> running;
};

TEST_F(ContentWatchTest, EditsOfTheSceneItsTemplatesAndItsTextsShowWithinASecond) {
  ASSERT_NE(Find("Cap"), nullptr);
  EXPECT_EQ(SignText(), "Welcome");

  std::string edited = kField;
  // Seven characters: the five letters and both quotes.
  edited.replace(edited.find("\"Field\""), 7, "\"Meadow\"");
  Edit("scenes/Field.json", edited);
  EXPECT_TRUE(Log::Contains("Content changed: scenes/Field.json"));
  EXPECT_EQ(Find("Field"), nullptr);
  EXPECT_NE(Find("Meadow"), nullptr);
  // The object was renamed, not the scene, so the reload keeps the scene's name.
  EXPECT_EQ(running->host.activeSceneName(), "Field");

  // Only the template changes here, so its user has to be reloaded although the scene file was not
  // touched again.
  Edit("templates/post.json", R"({ "name": "Post", "children": [ { "name": "Lamp" } ] })");
  EXPECT_TRUE(Log::Contains("Content changed: templates/post.json"));
  EXPECT_EQ(Find("Cap"), nullptr);
  EXPECT_NE(Find("Lamp"), nullptr);
  EXPECT_NE(Find("Meadow"), nullptr) << "the scene's own edit stays";

  Edit("i18n/en.json", R"({ "entries": { "field.sign": { "text": "Welcome home" } } })");
  EXPECT_TRUE(Log::Contains("Content changed: i18n/en.json"));
  EXPECT_EQ(SignText(), "Welcome home");
}

TEST_F(ContentWatchTest, ArtCountsOnceItIsShown) {
  Edit("art/mark.json", R"({ "shapes": [ { "type": "circle", "radius": 0.6 } ] })");
  EXPECT_FALSE(Log::Contains("Content changed")) << "a headless run shows no art";

  // Starts a second run that does draw. From here on the picture counts among the files in use.
  Open(host::DisplayOptions::Offscreen(320, 180));
  // Fetched after Open, since the objects of the headless run are gone.
  host::SceneObject* field = Find("Field");
  Edit("art/mark.json", R"({ "shapes": [ { "type": "circle", "radius": "big" } ] })");
  EXPECT_TRUE(Log::Contains("Content changed: art/mark.json"));
  // The path names the spot inside the file: the field radius of the first shape, counted from 0.
  EXPECT_TRUE(Log::Contains("art/mark.json: /shapes/0/radius: "));
  EXPECT_EQ(Find("Field"), field);
  // Putting the picture right reloads the scene, although the broken version did not.
  Edit("art/mark.json", kMark);
  EXPECT_TRUE(Log::Contains("Reloading scene 'Field'"));
}

TEST_F(ContentWatchTest, AnEditOfAFileTheSceneDoesNotUseChangesNothing) {
  host::SceneObject* field = Find("Field");
  Edit("scenes/Other.json", R"({ "objects": [ { "name": "Still elsewhere" } ] })");
  EXPECT_FALSE(Log::Contains("Content changed"));
  EXPECT_EQ(Find("Field"), field) << "the same objects: nothing was loaded";
}

TEST_F(ContentWatchTest, ABrokenEditKeepsTheRunningSceneAndSaysWhatTheCheckerSays) {
  struct Case {
    const char* file;
    std::string text;
    const char* line;  // the checker's line that the log must hold
  };
  // The first text lacks its closing brackets, so the error belongs to the file as a whole and its
  // path is "/". The other two parse but hold a value of the wrong type, and the path leads to
  // that field.
  const Case cases[] = {
      {"scenes/Field.json", R"({ "objects": [ { "name": "Meadow" )", "scenes/Field.json: /: is not valid JSON"},
      {"scenes/Field.json", R"({ "objects": [ { "name": 5 } ] })", "scenes/Field.json: /objects/0/name: "},
      {"templates/post.json", R"({ "name": "Post", "children": [ { "name": "Cap", "active": "yes" } ] })",
       "templates/post.json: /children/0/active: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    host::SceneObject* field = Find("Field");
    // Without this, a missing object would compare equal to a missing object below and the check
    // would prove nothing.
    ASSERT_NE(field, nullptr);
    // Drops the reload line of the previous round, which would otherwise fail the check that
    // nothing was reloaded.
    Log::Clear();
    Edit(c.file, c.text);
    EXPECT_TRUE(Log::Contains(std::string("Content changed: ") + c.file));
    EXPECT_TRUE(Log::Contains(c.line));
    EXPECT_FALSE(Log::Contains("Reloading scene"));
    EXPECT_EQ(Find("Field"), field) << "the running scene stays as it was";
    EXPECT_NE(Find("Cap"), nullptr);

    // Put right, it loads again.
    Edit(c.file, std::string(c.file) == "templates/post.json" ? kPost : kField);
    // The log was not cleared since the broken edit and held no reload line then, so this one
    // comes from the repair.
    EXPECT_TRUE(Log::Contains("Reloading scene 'Field'"));
    EXPECT_NE(Find("Field"), nullptr);
    EXPECT_NE(Find("Field"), field) << "built anew";
  }
}

TEST_F(ContentWatchTest, AFileThatIsGoneForAMomentKeepsTheScene) {
  host::SceneObject* field = Find("Field");
  fs::remove(content.path / "templates/post.json");
  // Half a second of play goes by with the template missing, so the watch meets the gap itself and
  // not just the file's return.
  RunSeconds(0.5);
  EXPECT_TRUE(Log::Contains("templates/post.json: /: cannot be read"));
  EXPECT_EQ(Find("Field"), field);
  // The text is the same as before the removal, and the scene is still loaded again: the return of
  // the file counts as a change.
  Edit("templates/post.json", kPost);
  EXPECT_TRUE(Log::Contains("Reloading scene 'Field'"));
  EXPECT_NE(Find("Cap"), nullptr);
}

}  // namespace
