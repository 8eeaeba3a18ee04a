// Level1's screen as a finger uses it: the floating joystick, the pause button, UI hit tests,
// and the menu's Continue button, all through the real input path and event system.
#include <gtest/gtest.h>

#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/level/game_manager.h"
#include "game/level/pause_button.h"
#include "game/session.h"
#include "host/core/scene.h"
#include "host/input/input.h"
#include "host/physics2d/body2d.h"
#include "host/ui/graphic.h"
#include "support/run_binary.h"

using host::Input;
using host::PointerAction;

namespace {

struct LevelScreen : ::testing::Test {
  LevelScreen() : data("ui-data"), config("ui-config") {
    game::SessionOptions o;
    o.content = FLOCKWORK_CONTENT_DIR;
    o.dataDir = data.path;
    o.configDir = config.path;
    o.seed = 5;
    o.display = host::DisplayOptions::Headless(1280, 720);
    session = std::make_unique<game::GameSession>(o);
  }
  void Frame(int n = 1) { session->RunFrames(n); }
  void StartLevel() {
    ASSERT_TRUE(session->Start("Level1"));
    Frame(2);  // the dog is selected, then the joystick it shows starts
    joy = session->host().scene().FindFirst<game::FloatingJoystick>();
    ASSERT_NE(joy, nullptr);  // shown once the dog is selected
    ring = joy->background.get();
    ASSERT_NE(ring, nullptr);
  }
  testing_support::TempDir data, config;
  std::unique_ptr<game::GameSession> session;
  game::FloatingJoystick* joy = nullptr;
  host::UiRect* ring = nullptr;
};

TEST_F(LevelScreen, TheJoystickTurnsAFingerIntoTheDogsDirection) {
  StartLevel();
  EXPECT_FALSE(ring->object().activeSelf());
  // A 360-unit ring at the stored size 0.5 on a canvas scaled 2/3: a radius of 60 pixels.
  Input::InjectPointer(PointerAction::Down, 300, 200);
  Frame();
  EXPECT_TRUE(ring->object().activeInHierarchy());
  EXPECT_NEAR(ring->anchoredPosition().x, 1920.0f / 1280 * 300, 0.01);
  EXPECT_NEAR(ring->anchoredPosition().y, 1080.0f / 720 * 200, 0.01);
  EXPECT_EQ(joy->Direction(), host::Vec2(0, 0));

  Input::InjectPointer(PointerAction::Move, 330, 200);  // inside: half way to the rim
  Frame();
  EXPECT_NEAR(joy->Direction().x, 0.5f, 1e-3);
  EXPECT_NEAR(joy->Direction().y, 0.0f, 1e-3);
  EXPECT_FALSE(joy->MoveJoystick);

  Input::InjectPointer(PointerAction::Move, 360, 200);  // exactly on the rim: the ring follows
  Frame();
  EXPECT_TRUE(joy->MoveJoystick);
  EXPECT_NEAR(joy->Direction().Length(), 1.0f, 1e-3);

  host::Vec3 before = ring->transform().position();
  Input::InjectPointer(PointerAction::Move, 360, 300);  // far beyond: full input, ring trails
  Frame();
  EXPECT_NEAR(joy->Direction().Length(), 1.0f, 1e-3);
  host::Vec3 after = ring->transform().position();
  EXPECT_GT(after.y, before.y);
  // It heads for the finger by as much as the finger moved, never overshooting.
  EXPECT_NEAR(host::Distance(before, after), 100.0f, 1e-2);
  EXPECT_LT(host::Distance(after.xy(), {360, 300}), host::Distance(before.xy(), {360, 300}));

  // The dog is steered by it: after a few steps it runs the way the stick points.
  Frame(10);
  auto* dog = session->host().scene().FindFirst<game::GoodBoy>();
  EXPECT_GT(dog->myBody->velocity().y, 2.0f);

  Input::InjectPointer(PointerAction::Up, 360, 300);
  Frame();
  EXPECT_EQ(joy->Direction(), host::Vec2(0, 0));
  EXPECT_FALSE(ring->object().activeSelf());
}

TEST_F(LevelScreen, HorizontalModeKeepsOnlyTheSidewaysPart) {
  StartLevel();
  joy->joystickMode = game::JoystickMode::Horizontal;
  Input::InjectPointer(PointerAction::Down, 300, 200);
  Frame();
  Input::InjectPointer(PointerAction::Move, 300, 230);  // straight up, inside
  Frame();
  EXPECT_EQ(joy->Direction(), host::Vec2(0, 0));
  Input::InjectPointer(PointerAction::Move, 300, 400);  // straight up, beyond the rim
  Frame();
  EXPECT_NEAR(joy->Direction().x, 0, 1e-5);
  EXPECT_NEAR(joy->Direction().y, 0, 1e-5);
}

TEST_F(LevelScreen, ThePauseButtonFadesWhileTheStickIsHeld) {
  StartLevel();
  auto* pause = session->host().scene().FindFirst<game::PauseButton>();
  ASSERT_NE(pause, nullptr);
  auto* own = pause->object().GetComponent<host::Graphic>();
  auto* bar = pause->object().Children().front()->GetComponent<host::Graphic>();
  float own0 = own->color.a, bar0 = bar->color.a;
  Input::InjectPointer(PointerAction::Down, 300, 200);
  session->RunFrames(1, 0.02f);  // the press is taken in this frame; the easing starts at the next step
  session->RunFrames(1, 0.02f);
  // One step: the bars move 10 % of the way, the button's own graphic (listed twice) 19 %.
  EXPECT_NEAR(bar->color.a, bar0 + (0.15f - bar0) * 0.1f, 1e-4);
  EXPECT_NEAR(own->color.a, own0 + (0.15f - own0) * 0.19f, 1e-4);
  session->RunFrames(100, 0.02f);
  EXPECT_NEAR(bar->color.a, 0.15f, 0.01);
  Input::InjectPointer(PointerAction::Up, 300, 200);
  session->RunFrames(100, 0.02f);
  EXPECT_NEAR(bar->color.a, 0.7f, 0.01);
}

TEST_F(LevelScreen, PointerOverUiIsTrueOverAButtonAndFalseOverThePasture) {
  StartLevel();
  auto* dog = session->host().scene().FindFirst<game::GoodBoy>();
  Input::InjectPointer(PointerAction::Move, 1193, 633);  // the pause button, top right
  Frame();
  EXPECT_TRUE(dog->IsPointerOverUIObject());
  Input::InjectPointer(PointerAction::Move, 900, 600);  // grass above the joystick's area
  Frame();
  EXPECT_FALSE(dog->IsPointerOverUIObject());
}

TEST_F(LevelScreen, EscapeShowsThePauseScreenAndStopsGameTime) {
  StartLevel();
  auto* gm = game::GameManager::instance.get();
  Input::InjectKey(host::Key::Escape, true);
  Frame();
  Input::InjectKey(host::Key::Escape, false);
  Frame();
  ASSERT_TRUE(gm->pauseScreen->activeSelf());
  double t = host::Time::time();
  Frame(30);
  EXPECT_EQ(host::Time::time(), t);
  // Resume through its button, tapped like a finger would.
  host::SceneObject* resume = session->host().scene().Find("Resume");
  ASSERT_NE(resume, nullptr);
  auto corners = resume->GetComponent<host::UiRect>()->WorldCorners();
  host::Vec2 c = ((corners[0] + corners[2]) * 0.5f).xy();
  Input::InjectPointer(PointerAction::Down, c.x, c.y);
  Frame();
  Input::InjectPointer(PointerAction::Up, c.x, c.y);
  Frame(2);
  EXPECT_FALSE(gm->pauseScreen->activeSelf());
  EXPECT_GT(host::Time::time(), t);
}

TEST_F(LevelScreen, TheMenusContinueButtonStartsTheFirstLevelForANewPlayer) {
  session->settings().SetInt("privacykey", 1);  // no notice in the way
  ASSERT_TRUE(session->Start("MainMenu"));
  Frame();
  host::SceneObject* play = session->host().scene().Find("Continue");
  ASSERT_NE(play, nullptr);
  auto corners = play->GetComponent<host::UiRect>()->WorldCorners();
  host::Vec2 c = ((corners[0] + corners[2]) * 0.5f).xy();
  Input::InjectPointer(PointerAction::Down, c.x, c.y);
  Frame();
  Input::InjectPointer(PointerAction::Up, c.x, c.y);
  Frame(2);
  EXPECT_EQ(session->host().activeSceneName(), "Level1");
}

}  // namespace
