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
#include "host/ui/text.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

using host::Input;
using host::PointerAction;

namespace {

struct LevelScreen : ::testing::Test {
  LevelScreen() : data("ui-data"), config("ui-config") {
    game::SessionOptions o;
    testing_support::UseShippedContent(o, data, config);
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
  // The screen point at the middle of a UI object.
  host::Vec2 Centre(const std::string& name) {
    host::SceneObject* o = session->host().scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    auto corners = o->GetComponent<host::UiRect>()->WorldCorners();
    return ((corners[0] + corners[2]) * 0.5f).xy();
  }
  void Tap(host::Vec2 at) {
    Input::InjectPointer(PointerAction::Down, at.x, at.y);
    Frame();
    Input::InjectPointer(PointerAction::Up, at.x, at.y);
    Frame();
  }
  testing_support::TempDir data, config;
  std::unique_ptr<game::GameSession> session;
  game::FloatingJoystick* joy = nullptr;
  host::UiRect* ring = nullptr;
};

TEST_F(LevelScreen, TheJoystickTurnsAFingerIntoTheDogsDirection) {
  StartLevel();
  EXPECT_FALSE(ring->object().activeSelf());
  // A 540-unit ring at the stored size 0.5 on a canvas scaled 2/3: a radius of 90 pixels.
  Input::InjectPointer(PointerAction::Down, 300, 200);
  Frame();
  EXPECT_TRUE(ring->object().activeInHierarchy());
  EXPECT_NEAR(ring->anchoredPosition().x, 1920.0f / 1280 * 300, 0.01);
  EXPECT_NEAR(ring->anchoredPosition().y, 1080.0f / 720 * 200, 0.01);
  EXPECT_EQ(joy->Direction(), host::Vec2(0, 0));

  // Inside, half way to the rim: the level's response (squared) asks for a quarter, while the
  // knob shows the finger's half way (half its 60-pixel travel, not a quarter).
  ASSERT_EQ(joy->responseExponent, 2);
  Input::InjectPointer(PointerAction::Move, 345, 200);
  Frame();
  EXPECT_NEAR(joy->Direction().x, 0.25f, 1e-3);
  EXPECT_NEAR(joy->Direction().y, 0.0f, 1e-3);
  EXPECT_FALSE(joy->MoveJoystick);
  EXPECT_NEAR(joy->handle->transform().position().x - ring->transform().position().x, 30, 0.01);
  EXPECT_NEAR(joy->DeflectionFor(joy->Response(0.6f)), 0.6f, 1e-5);

  Input::InjectPointer(PointerAction::Move, 390, 200);  // exactly on the rim: the ring follows
  Frame();
  EXPECT_TRUE(joy->MoveJoystick);
  EXPECT_NEAR(joy->Direction().Length(), 1.0f, 1e-3);

  host::Vec3 before = ring->transform().position();
  Input::InjectPointer(PointerAction::Move, 390, 300);  // far beyond: full input, ring trails
  Frame();
  EXPECT_NEAR(joy->Direction().Length(), 1.0f, 1e-3);
  host::Vec3 after = ring->transform().position();
  EXPECT_GT(after.y, before.y);
  // It heads for the finger by as much as the finger moved, never overshooting.
  EXPECT_NEAR(host::Distance(before, after), 100.0f, 1e-2);
  EXPECT_LT(host::Distance(after.xy(), {390, 300}), host::Distance(before.xy(), {390, 300}));

  // The dog is steered by it: after a few steps it runs the way the stick points.
  Frame(10);
  auto* dog = session->host().scene().FindFirst<game::GoodBoy>();
  EXPECT_GT(dog->myBody->velocity().y, 2.0f);

  Input::InjectPointer(PointerAction::Up, 390, 300);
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
  host::Vec2 button = Centre("Pause button");  // top right, in the bar
  Input::InjectPointer(PointerAction::Move, button.x, button.y);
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

TEST_F(LevelScreen, NoSteeringArrowWhileThePointerIsHeldOutsideTheJoystick) {
  StartLevel();
  auto* dog = session->host().scene().FindFirst<game::GoodBoy>();
  host::SceneObject* arrow = dog->ArrowPointer.get();
  ASSERT_NE(arrow, nullptr);
  // Held on the pasture above the joystick's area, then on the bar at the top.
  for (host::Vec2 at : {host::Vec2{640, 600}, host::Vec2{400, 700}}) {
    Input::InjectPointer(PointerAction::Down, at.x, at.y);
    Frame(10);
    EXPECT_FALSE(arrow->activeSelf()) << at.x << ", " << at.y;
    EXPECT_FALSE(ring->object().activeSelf());
    Input::InjectPointer(PointerAction::Up, at.x, at.y);
    Frame();
  }
  // Held on the pause screen's panel.
  game::GameManager::instance->Pause();
  Frame();
  Input::InjectPointer(PointerAction::Down, 640, 500);
  Frame(10);
  EXPECT_FALSE(arrow->activeSelf());
  Input::InjectPointer(PointerAction::Up, 640, 500);
  Frame();
  Tap(Centre("Resume"));
  ASSERT_FALSE(game::GameManager::instance->pauseScreen->activeSelf());
  // A press that the joystick takes, pushed: the arrow shows.
  Input::InjectPointer(PointerAction::Down, 300, 200);
  Frame();
  Input::InjectPointer(PointerAction::Move, 390, 200);
  Frame(5);
  EXPECT_TRUE(arrow->activeSelf());
}

TEST_F(LevelScreen, ThePauseButtonGoesWhenTheLevelEnds) {
  StartLevel();
  auto* gm = game::GameManager::instance.get();
  host::Vec2 button = Centre("Pause button");
  gm->EndLevel();  // what the last bone of a win (or a wolf's catch) comes to
  Frame(2);
  ASSERT_TRUE(gm->WinScreen->activeSelf());
  Tap(button);
  Frame();
  EXPECT_FALSE(gm->pauseScreen->activeSelf()) << "no pause over the win screen";
  EXPECT_FALSE(session->host().scene().Find("Pause button")) << "the button is hidden";
  gm->Pause();  // nor by Escape or a wired call
  EXPECT_FALSE(gm->pauseScreen->activeSelf());
}

TEST_F(LevelScreen, TheJoysticksHintShowsUntilTheFirstDrag) {
  StartLevel();
  host::SceneObject* hint = session->host().scene().Find("Hint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->activeInHierarchy());
  auto* line = session->host().scene().Find("Message")->GetComponentInChildren<host::Text>();
  EXPECT_EQ(line->text, "Drag to move the dog, bring all 8 sheep into the pen");
  Input::InjectPointer(PointerAction::Down, 300, 200);
  Frame(5);
  EXPECT_TRUE(hint->activeSelf()) << "a press alone is not yet a drag";
  Input::InjectPointer(PointerAction::Move, 330, 200);
  Frame(5);
  EXPECT_LT(line->color.a, 1.0f) << "fading";
  Frame(60);
  EXPECT_FALSE(hint->activeSelf());
  Input::InjectPointer(PointerAction::Up, 330, 200);
  Frame();
  Input::InjectPointer(PointerAction::Down, 300, 200);
  Frame(3);
  EXPECT_FALSE(hint->activeSelf()) << "gone for good";
}

TEST_F(LevelScreen, ANewPlayerHasNoContinueAndNewGameStartsTheFirstLevel) {
  session->settings().SetInt("privacykey", 1);  // no notice in the way
  ASSERT_TRUE(session->Start("MainMenu"));
  Frame();
  EXPECT_EQ(session->host().scene().Find("Continue"), nullptr) << "nothing to continue yet";
  host::SceneObject* play = session->host().scene().Find("New game");
  ASSERT_NE(play, nullptr);
  auto corners = play->GetComponent<host::UiRect>()->WorldCorners();
  host::Vec2 c = ((corners[0] + corners[2]) * 0.5f).xy();
  Input::InjectPointer(PointerAction::Down, c.x, c.y);
  Frame();
  Input::InjectPointer(PointerAction::Up, c.x, c.y);
  Frame(2);
  EXPECT_EQ(session->host().activeSceneName(), "Tutorial");
}

}  // namespace
