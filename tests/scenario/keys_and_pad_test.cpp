// Level1 and its screens played without a pointer: Escape and the gamepad's Start pause and
// resume, the focus moves between the pause screen's buttons and Enter presses them, and a
// level won on the arrow keys is recorded and replays to the same state.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <map>

#include "game/actors/floating_joystick.h"
#include "game/autopilot/autopilot.h"
#include "game/level/game_manager.h"
#include "game/session.h"
#include "host/audio/audio_system.h"
#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/setup/state_hash.h"
#include "host/ui/button.h"
#include "host/ui/ui_focus.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

using host::Input;
using host::Key;
using host::PadButton;

namespace {

struct Played : ::testing::Test {
  Played() : data("keys-data"), config("keys-config") {}
  std::unique_ptr<game::GameSession> Session(std::uint64_t seed = 5) {
    game::SessionOptions o;
    testing_support::UseShippedContent(o, data, config);
    o.seed = seed;
    return std::make_unique<game::GameSession>(o);
  }
  void Start(const std::string& scene) {
    session = Session();
    ASSERT_TRUE(session->Start(scene));
    session->RunFrames(2);
  }
  void Frame(int n = 1) { session->RunFrames(n); }
  host::SceneObject* pauseScreen() const { return game::GameManager::instance->pauseScreen.get(); }
  std::string Focused() const {
    host::Button* b = session->host().Get<host::UiFocusSystem>()->focused();
    return b ? b->object().name : "";
  }
  testing_support::TempDir data, config;
  std::unique_ptr<game::GameSession> session;
};

// A tap is a press and a release within one frame.
struct Tapper {
  const char* what;
  std::function<void(bool)> hold;
};
const Tapper kPauseKeys[] = {
    {"Escape", [](bool down) { Input::InjectKey(Key::Escape, down); }},
    {"Start", [](bool down) { Input::InjectPad(PadButton::Start, down); }},
};

TEST_F(Played, ATapOfEscapeOrStartPausesAndAnotherResumes) {
  for (const Tapper& key : kPauseKeys) {
    SCOPED_TRACE(key.what);
    Start("Level1");
    key.hold(true);
    key.hold(false);
    Frame();
    ASSERT_TRUE(pauseScreen()->activeSelf());
    Frame(10);
    EXPECT_TRUE(pauseScreen()->activeSelf());
    // Pressed and held on the pause screen: it goes, and stays gone while the key is down.
    key.hold(true);
    Frame();
    EXPECT_FALSE(pauseScreen()->activeSelf());
    Frame(10);
    EXPECT_FALSE(pauseScreen()->activeSelf());
    key.hold(false);
    Frame();
    key.hold(true);
    Frame();
    EXPECT_TRUE(pauseScreen()->activeSelf());
    key.hold(false);
    Frame();
  }
}

TEST_F(Played, AFingerOnTheJoystickTakesOverFromTheKeys) {
  Start("Level1");
  auto* joy = session->host().scene().FindFirst<game::FloatingJoystick>();
  ASSERT_NE(joy, nullptr);
  Input::InjectKey(Key::Right, true);
  Frame();
  EXPECT_EQ(joy->Direction(), host::Vec2(1, 0));
  Input::InjectPointer(host::PointerAction::Down, 300, 200);
  Frame();
  EXPECT_EQ(joy->Direction(), host::Vec2(0, 0));  // the finger is down, not yet dragged
  Input::InjectPointer(host::PointerAction::Move, 300, 245);  // half way to the 90-pixel rim
  Frame();
  EXPECT_NEAR(joy->Direction().y, joy->Response(0.5f), 1e-3);
  EXPECT_NEAR(joy->Direction().x, 0, 1e-3);
  Input::InjectPointer(host::PointerAction::Up, 300, 245);
  Frame(2);
  EXPECT_EQ(joy->Direction(), host::Vec2(1, 0));  // the key still held steers again
}

TEST_F(Played, ThePauseScreensButtonsArePressedByFocusAndEnterOrTheSouthButton) {
  struct Confirm {
    const char* what;
    std::function<void(bool)> hold;
    std::function<void(Key, PadButton)> step;
  } confirms[] = {
      {"keyboard", [](bool d) { Input::InjectKey(Key::Enter, d); }, [](Key k, PadButton) { Input::InjectKey(k, true), Input::InjectKey(k, false); }},
      {"gamepad", [](bool d) { Input::InjectPad(PadButton::South, d); }, [](Key, PadButton b) { Input::InjectPad(b, true), Input::InjectPad(b, false); }},
  };
  for (const Confirm& c : confirms) {
    SCOPED_TRACE(c.what);
    Start("Level1");
    EXPECT_EQ(Focused(), "");  // in play the pause button takes no focus: the arrows steer
    c.step(Key::Escape, PadButton::Start);
    Frame(2);
    ASSERT_TRUE(pauseScreen()->activeSelf());
    EXPECT_EQ(Focused(), "Resume");  // the first button, shown at once
    c.step(Key::Down, PadButton::DPadDown);
    Frame();
    EXPECT_EQ(Focused(), "Repeat");
    c.step(Key::Up, PadButton::DPadUp);
    Frame();
    EXPECT_EQ(Focused(), "Resume");
    c.hold(true);
    c.hold(false);
    Frame();
    EXPECT_FALSE(pauseScreen()->activeSelf());
    EXPECT_EQ(Focused(), "");
  }
}

TEST_F(Played, ACutscenesPauseScreenTakesTheFocusFromTheButtonsBehindIt) {
  Start("Cutscene1");
  Input::InjectKey(Key::Enter, true);
  Input::InjectKey(Key::Enter, false);
  Frame();
  EXPECT_EQ(Focused(), "Continue");
  Input::InjectKey(Key::Escape, true);
  Input::InjectKey(Key::Escape, false);
  Frame(2);
  EXPECT_EQ(Focused(), "Resume");
  host::SceneObject* pause = session->host().scene().Find("PauseScreen");
  ASSERT_NE(pause, nullptr);
  Input::InjectKey(Key::Up, true);  // Continue lies behind the pause screen: not reachable
  Frame();
  EXPECT_EQ(Focused(), "Resume");
  Input::InjectKey(Key::Enter, true);
  Frame(2);
  EXPECT_FALSE(pause->activeSelf());
  EXPECT_EQ(Focused(), "Continue");  // back on the screen's own button, unpressed
  EXPECT_EQ(session->host().activeSceneName(), "Cutscene1");
}

TEST_F(Played, TheMenusNewGameButtonIsPressedByFocusAndEnterAndAPointerHidesTheFocus) {
  session = Session();
  session->settings().SetInt("privacykey", 1);  // the notice was seen on an earlier start
  ASSERT_TRUE(session->Start("MainMenu"));
  Frame(2);
  EXPECT_EQ(Focused(), "");  // nothing shows until a key is used
  Input::InjectKey(Key::Enter, true);
  Frame();
  // A new player has nothing to continue: the focus starts on New game.
  EXPECT_EQ(Focused(), "New game");  // the first press shows the focus; it presses nothing yet
  EXPECT_EQ(session->host().activeSceneName(), "MainMenu");
  Input::InjectPointer(host::PointerAction::Down, 5, 5);
  Frame();
  EXPECT_EQ(Focused(), "");
  Input::InjectPointer(host::PointerAction::Up, 5, 5);
  Input::InjectKey(Key::Enter, false);
  Input::InjectKey(Key::Down, true);
  Frame();
  EXPECT_EQ(Focused(), "New game");  // shown again where it starts
  Input::InjectKey(Key::Down, false);
  Frame();
  Input::InjectKey(Key::Enter, true);
  Frame(2);
  EXPECT_EQ(session->host().activeSceneName(), "Tutorial");  // build index 1
  // The menu's tune went with the menu, and the field's ambience came with the level.
  std::vector<host::AudioSystem::Kind> kinds;
  for (auto& p : session->host().Get<host::AudioSystem>()->journal())
    if (p.kind != host::AudioSystem::Kind::Effect) kinds.push_back(p.kind);
  using K = host::AudioSystem::Kind;
  EXPECT_EQ(kinds, (std::vector<K>{K::Music, K::MusicStop, K::Loop}));
  // A first start writes the volumes out, for a player to find in the settings file.
  EXPECT_EQ(session->settings().GetFloat("music_volume", -1), 1.0f);
  EXPECT_EQ(session->settings().GetFloat("effects_volume", -1), 1.0f);
}

TEST_F(Played, Level1WonOnTheArrowKeysReplaysToTheSameState) {
  std::string file = data.str() + "/keys.json";
  std::string hash;
  std::uint64_t frames = 0;
  {
    auto s = Session(3);
    game::InstallAutopilot(s->host(), game::AutopilotHands::Keys);
    Input::StartRecording(file, 3);
    ASSERT_TRUE(s->Start("Level1"));
    auto won = [] { return game::GameManager::instance && !game::GameManager::instance->isActiveAndEnabled(); };
    for (int i = 0; i < 60 * 240 && !won(); ++i) s->RunFrames(1);
    ASSERT_TRUE(won()) << "not won on the keys in 240 s";
    s->RunFrames(30);
    // The win screen's first button has the focus: Enter goes on to the next level.
    host::Button* focused = s->host().Get<host::UiFocusSystem>()->focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->object().name, "Next");
    frames = s->host().clock().frame;
    ASSERT_TRUE(Input::StopRecording());
    hash = host::StateHashHex(s->host());
  }
  auto script = host::LoadInputScript(file);
  ASSERT_TRUE(script);
  int keys = 0, pointer = 0;
  for (const host::InputEvent& e : script->events)
    (e.type == host::InputEvent::Type::Key ? keys : pointer) += 1;
  EXPECT_GT(keys, 10);
  EXPECT_EQ(pointer, 0);
  for (int run = 0; run < 2; ++run) {
    // Each replay starts from the same progress as the recording: a level won already pays less.
    std::filesystem::remove(data.path / "gameProgress");
    auto s = Session(*script->seed);
    Input::PlayScript(*script);
    ASSERT_TRUE(s->Start("Level1"));
    while (s->host().clock().frame < frames) s->host().Frame(script->TimeStep(s->host().clock().frame + 1, 1.0f / 60));
    EXPECT_EQ(host::StateHashHex(s->host()), hash) << "replay " << run;
  }
}

// What a player hears of Level1, from the journal of a silent run: the bark when the dog is
// selected, bleats, the pen's chime as sheep are counted in, the win, over the field's ambience.
TEST_F(Played, Level1SoundsTheBarkTheBleatsThePenAndTheWin) {
  auto s = Session(4);
  game::InstallAutopilot(s->host());
  ASSERT_TRUE(s->Start("Level1"));
  auto* audio = s->host().Get<host::AudioSystem>();
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->deviceOpen());
  auto won = [] { return game::GameManager::instance && !game::GameManager::instance->isActiveAndEnabled(); };
  for (int i = 0; i < 60 * 240 && !won(); ++i) s->RunFrames(1);
  ASSERT_TRUE(won());
  std::map<std::string, int> heard;
  // "bleat_2" is one of the bleats.
  for (auto& p : audio->journal()) {
    std::string name = p.name;
    if (name.size() > 2 && name[name.size() - 2] == '_' && std::isdigit(static_cast<unsigned char>(name.back())))
      name.resize(name.size() - 2);
    heard[name] += 1;
  }
  EXPECT_EQ(heard["field_ambience"], 1);
  EXPECT_GE(heard["bark"], 1);
  EXPECT_GE(heard["bleat"], 3);
  EXPECT_GE(heard["pen_in"], 8);
  EXPECT_EQ(heard["win"], 1);
  EXPECT_EQ(audio->journal().front().name, "field_ambience");
}

}  // namespace
