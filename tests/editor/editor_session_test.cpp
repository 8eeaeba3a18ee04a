// A designer's session, played offscreen with input as a person gives it: a new level made
// from nothing, saved, passed by the checker and won by the autopilot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/editor_app.h"
#include "editor/scene_document.h"
#include "editor/win_probe.h"
#include "game/autopilot/autopilot.h"
#include "game/level/game_manager.h"
#include "game/session.h"
#include "host/content/checker.h"
#include "host/core/host.h"
#include "host/input/input.h"
#include "support/run_binary.h"

namespace fs = std::filesystem;
using host::Input;
using host::Key;
using host::PointerAction;
using host::Vec2;
using testing_support::TempDir;

namespace {

class Designer {
 public:
  explicit Designer(editor::EditorSession& e) : e_(e) {}
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) e_.Step();
  }
  void Click(Vec2 p) {
    Input::InjectPointer(PointerAction::Move, p.x, p.y);
    Frames();
    Input::InjectPointer(PointerAction::Down, p.x, p.y);
    Frames();
    Input::InjectPointer(PointerAction::Up, p.x, p.y);
    Frames();
  }
  void ClickWorld(Vec2 w) { Click(e_.ScreenOf(w)); }
  void Press(Key k) {
    Input::InjectKey(k, true);
    Frames();
    Input::InjectKey(k, false);
    Frames();
  }
  void Type(const std::string& text) {
    host::InputEvent e;
    e.type = host::InputEvent::Type::Text;
    e.text = text;
    Input::Inject(e);
    Frames();
  }
  void Hold(Key k, bool down) {
    Input::InjectKey(k, down);
    Frames();
  }
  void Place(const std::string& templ, std::initializer_list<Vec2> at) {
    Click(e_.PaletteRow(templ));
    for (Vec2 w : at) ClickWorld(w);
    Press(Key::Escape);
  }
  // Post to post; a post named in `gapBefore` is clicked with shift, leaving the span to it open.
  void Fence(std::initializer_list<Vec2> posts, int gapBefore = -1) {
    Press(Key::F);
    int i = 0;
    for (Vec2 w : posts) {
      if (i == gapBefore) Hold(Key::Shift, true);
      ClickWorld(w);
      if (i == gapBefore) Hold(Key::Shift, false);
      ++i;
    }
    Press(Key::Enter);
  }

 private:
  editor::EditorSession& e_;
};

int Count(const editor::Json& objects, const std::string& templ) {
  int n = 0;
  for (const auto& o : objects) n += o.value("template", "") == templ;
  return n;
}

std::string ProblemsText(editor::EditorSession& e) {
  std::string out;
  for (auto& p : e.problems().list()) out += p.Text() + "\n";
  return out;
}

}  // namespace

TEST(EditorSessionTest, ADesignerMakesALevelFromNothingThatTheCheckerPassesAndTheAutopilotWins) {
  TempDir dir("editor_session");
  fs::copy(FLOCKWORK_CONTENT_DIR, dir.path / "content", fs::copy_options::recursive);
  const fs::path content = dir.path / "content";
  {
    editor::EditOptions o;
    o.content = content;
    o.scene = "NewField";
    o.display = host::DisplayOptions::Offscreen(1280, 720);
    editor::EditorSession editor(o);
    ASSERT_TRUE(editor.ok()) << editor.error();
    Designer d(editor);
    d.Frames(2);
    d.Press(Key::G);  // the grid off: the clicks below are exact enough
    d.Press(Key::G);
    d.Place("templates/pen.json", {{9, 0}});
    // A broken contract shows in the inspector in the checker's words, and undo mends it.
    d.ClickWorld({11, 0});
    d.Click(editor.InspectorValue("goalCount"));
    d.Press(Key::Digit0);
    d.Press(Key::Enter);
    EXPECT_NE(ProblemsText(editor).find("goalCount"), std::string::npos) << ProblemsText(editor);
    if (const char* keep = std::getenv("FLOCKWORK_EDITOR_CONTRACT_SHOT")) {
      EXPECT_TRUE(editor.WriteScreenshot(keep));
    }
    d.Hold(Key::Ctrl, true);
    d.Press(Key::Z);
    d.Hold(Key::Ctrl, false);
    EXPECT_EQ(ProblemsText(editor).find("goalCount"), std::string::npos) << ProblemsText(editor);
    // A text is typed in place: the keyboard's text, Enter keeps it.
    d.Click(editor.InspectorValue("name"));
    d.Type("Home fold");
    d.Press(Key::Enter);
    d.Press(Key::Escape);
    d.Place("templates/dog.json", {{-10, 0}});
    d.Place("templates/sheep.json", {{-7, 1}, {-7, -1}, {-6, 0}, {-8, 2}, {-8, -2}, {-6.5f, 2.2f}});
    d.Place("templates/bush.json", {{1, 5}});
    // A component added in the inspector, and a wired call picked there: object, component,
    // method. (A button on the ground does nothing in play; it shows the picking.)
    d.Click(editor.TreeRow("Ground"));
    d.Click(editor.InspectorLineNamed("+ Add component"));
    d.Click(editor.Choice("Button"));
    d.Click(editor.InspectorValue("onClick"));
    d.Click(editor.Choice("#dog"));
    d.Click(editor.Choice("GoodBoy"));
    d.Click(editor.Choice("Select"));
    {
      editor::Json ground;
      for (const auto& o : editor.document().json()["objects"])
        if (o.value("name", "") == "Ground") ground = o;
      ASSERT_EQ(ground["components"].size(), 2u) << ground.dump();
      EXPECT_EQ(ground["components"][1]["type"], "Button");
      EXPECT_EQ(ground["components"][1]["onClick"], editor::Json::parse(R"([{"object": "#dog", "component": "GoodBoy", "method": "Select"}])"));
    }
    d.Hold(Key::Ctrl, true);
    d.Press(Key::Z);
    d.Press(Key::Z);
    d.Hold(Key::Ctrl, false);
    d.Press(Key::Escape);
    d.Fence({{-13, 7}, {13, 7}, {13, -7}, {-13, -7}, {-13, 7}});
    d.Fence({{3, 7}, {5.8f, 3.1f}});
    // A hedge across the field with a gap in its middle that the flock must find.
    d.Fence({{-3, 7}, {-3, 3}, {-3, -3}, {-3, -7}}, 2);
    d.Hold(Key::Ctrl, true);
    d.Press(Key::S);
    d.Hold(Key::Ctrl, false);
    d.Frames(2);
    EXPECT_EQ(editor.status(), "Saved scenes/NewField.json") << editor.status() << "\n" << ProblemsText(editor);
    EXPECT_TRUE(editor.WriteScreenshot((dir.path / "editor.png").string()));
    if (const char* keep = std::getenv("FLOCKWORK_EDITOR_SHOT")) fs::copy_file(dir.path / "editor.png", keep, fs::copy_options::overwrite_existing);

    const editor::Json& objects = editor.document().json()["objects"];
    EXPECT_EQ(Count(objects, "templates/pen.json"), 1);
    for (const auto& o : objects) {
      if (o.value("template", "") == "templates/pen.json") {
        EXPECT_EQ(o.value("name", ""), "Home fold");
      }
    }
    EXPECT_EQ(Count(objects, "templates/dog.json"), 1);
    EXPECT_EQ(Count(objects, "templates/sheep.json"), 6);
    EXPECT_EQ(Count(objects, "templates/bush.json"), 1);
    // 4 + 1 + 2 pieces: the hedge's middle span is the gap.
    EXPECT_EQ(Count(objects, "templates/fence.json"), 7);
    // The pen counts on the level's screen, as in every shipped level.
    for (const auto& o : objects) {
      if (o.value("template", "") != "templates/pen.json") continue;
      EXPECT_EQ(o["override"]["SheepsInsideCorral"]["corralText"], "#ui/MainCanvas/Corral progress/Count");
    }
  }
  ASSERT_TRUE(fs::exists(content / "scenes/NewField.json"));
  auto problems = host::CheckContent(content);
  for (auto& p : problems) ADD_FAILURE() << p.Text();

  // The autopilot plays the saved level from the game's own start, as a player's run would.
  game::SessionOptions so;
  so.content = content;
  TempDir data("editor_session_data"), config("editor_session_config");
  so.dataDir = data.path;
  so.configDir = config.path;
  so.seed = 3;
  game::GameSession session(so);
  game::InstallAutopilot(session.host());
  ASSERT_TRUE(session.Start("NewField"));
  bool won = false;
  for (int frame = 0; frame < 60 * 240 && !won; ++frame) {
    session.host().Frame(1.0f / 60.0f);
    game::GameManager* m = game::GameManager::instance.get();
    won = m && !m->isActiveAndEnabled();
  }
  EXPECT_TRUE(won) << "the autopilot did not finish the new level in 4 minutes";
  std::ifstream in(data.path / "gameProgress");
  std::string saved((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(saved.find("NewField"), std::string::npos);
}

// "Can it be won?" in the editor: F6 runs the autopilot in child processes of the game's
// program while the editor keeps drawing, and the bar ends with the wins.
TEST(EditorSessionTest, CanItBeWonRunsTheAutopilotInTheBackgroundAndCountsTheWins) {
  editor::EditOptions o;
  o.content = FLOCKWORK_CONTENT_DIR;
  o.scene = "Level1";
  o.display = host::DisplayOptions::Offscreen(1280, 720);
  o.binary = FLOCKWORK_BINARY;
  editor::EditorSession editor(o);
  ASSERT_TRUE(editor.ok()) << editor.error();
  Designer d(editor);
  d.Press(Key::F6);
  int frames = 0;
  while (editor.probeRunning() && frames < 60 * 600) {
    d.Frames();
    ++frames;
  }
  EXPECT_FALSE(editor.probeRunning());
  EXPECT_EQ(editor.probeRuns(), 10);
  EXPECT_GE(editor.probeWins(), 9) << "Level1 is won by the autopilot on nearly every seed";
  if (const char* keep = std::getenv("FLOCKWORK_EDITOR_PROBE_SHOT")) {
    EXPECT_TRUE(editor.WriteScreenshot(keep));
  }
}

TEST(EditorSessionTest, ProbeOutputIsReadBack) {
  editor::ProbeRun r = editor::ParseProbeOutput("probe: won 31.25\nstuck: 6.94 2.90\nstuck: -1 0.5\n");
  EXPECT_TRUE(r.won);
  EXPECT_DOUBLE_EQ(r.seconds, 31.25);
  ASSERT_EQ(r.stuck.size(), 2u);
  EXPECT_FLOAT_EQ(r.stuck[0].first, 6.94f);
  EXPECT_FALSE(editor::ParseProbeOutput("probe: lost 300\n").won);
  EXPECT_FALSE(editor::ParseProbeOutput("").won);
}
