// Arrows, WASD and the gamepad's stick steer the dog through the joystick's direction, so the
// dog eases to the same velocity whichever way it is steered.
#include <gtest/gtest.h>

#include <functional>

#include "game/support/field.h"
#include "host/input/input.h"
#include "host/input/input_system.h"

namespace game::test {
namespace {

using host::Input;
using host::Key;
using host::Vec2;

struct SteeredField {
  SteeredField() {
    field.host.AddSystem(std::make_unique<host::InputSystem>(field.host));
    dog = field.Dog({0, 0}, 5);
    gm = field.Manager(&level);
    field.Step(2);  // selected, joystick mode
  }
  Field field;
  Level level;
  GoodBoy* dog = nullptr;
  GameManager* gm = nullptr;
};

TEST(KeysAndStick, SteerTheDogLikeTheJoystickAtTheSameDirection) {
  const float d = 0.70710678f;
  struct Case {
    const char* what;
    std::function<void()> press;
    Vec2 direction;
  } cases[] = {
      {"right arrow", [] { Input::InjectKey(Key::Right, true); }, {1, 0}},
      {"W", [] { Input::InjectKey(Key::W, true); }, {0, 1}},
      {"up and left arrows", [] { Input::InjectKey(Key::Up, true), Input::InjectKey(Key::Left, true); }, {-d, d}},
      {"stick right", [] { Input::InjectAxis(host::PadAxis::LeftX, 1); }, {1, 0}},
      {"stick down", [] { Input::InjectAxis(host::PadAxis::LeftY, -1); }, {0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The joystick itself at the same direction, from rest.
    SteeredField byJoystick;
    byJoystick.field.joystick->inputVector = c.direction;
    byJoystick.field.Step();
    Vec2 expected = byJoystick.dog->myBody->velocity();
    EXPECT_NEAR(expected.Length(), 1.5f, 1e-4);  // lerp(0, 5, 0.3)

    SteeredField byKeys;
    c.press();
    byKeys.field.Step();  // read in this frame's input phase
    EXPECT_NEAR(byKeys.field.joystick->Direction().x, c.direction.x, 1e-5);
    EXPECT_NEAR(byKeys.field.joystick->Direction().y, c.direction.y, 1e-5);
    byKeys.field.Step();  // and steers at the next physics step
    EXPECT_NEAR(byKeys.dog->myBody->velocity().x, expected.x, 1e-4);
    EXPECT_NEAR(byKeys.dog->myBody->velocity().y, expected.y, 1e-4);
  }
}

TEST(KeysAndStick, LettingGoStopsTheDogButLeavesAFingersInputAlone) {
  SteeredField s;
  host::SceneObject* arrow = s.field.Make("Arrow");
  arrow->SetActive(false);
  s.dog->ArrowPointer = arrow;
  Input::InjectKey(Key::D, true);
  s.field.Step(20);
  EXPECT_GT(s.dog->myBody->velocity().x, 4.5f);
  EXPECT_TRUE(arrow->activeSelf());  // the steering arrow shows as it does for a finger
  Input::InjectKey(Key::D, false);
  s.field.Step();
  EXPECT_EQ(s.field.joystick->Direction(), Vec2(0, 0));
  s.field.Step(10);
  EXPECT_FALSE(arrow->activeSelf());
  // Idle keys never overwrite what a finger set.
  s.field.joystick->inputVector = {0, 0.5f};
  s.field.Step(3);
  EXPECT_EQ(s.field.joystick->Direction(), Vec2(0, 0.5f));
}

TEST(KeysAndStick, TheStickHasADeadZoneAndNeverGoesPastFullLength) {
  SteeredField s;
  struct Case {
    Vec2 stick;
    float length;
  } cases[] = {{{0.15f, 0.1f}, 0}, {{0.6f, 0}, 0.5f}, {{1, 1}, 1}, {{-0.2f, 0}, 0}};
  for (const Case& c : cases) {
    Input::InjectAxis(host::PadAxis::LeftX, c.stick.x);
    Input::InjectAxis(host::PadAxis::LeftY, c.stick.y);
    s.field.Step();
    EXPECT_NEAR(Input::StickDirection().Length(), c.length, 1e-5) << c.stick.x << ", " << c.stick.y;
  }
  // Keys take over from the stick while held.
  Input::InjectKey(Key::Left, true);
  s.field.Step();
  EXPECT_EQ(Input::MoveDirection(), Vec2(-1, 0));
}

TEST(KeysAndStick, APartWayStickAnswersThroughTheJoysticksResponseAndKeysStayFull) {
  SteeredField s;
  s.field.joystick->responseExponent = 2;
  Input::InjectAxis(host::PadAxis::LeftX, 0.6f);  // half way, past the dead zone
  s.field.Step();
  EXPECT_NEAR(s.field.joystick->Direction().x, 0.25f, 1e-5);
  Input::InjectAxis(host::PadAxis::LeftX, 0);
  Input::InjectKey(Key::Up, true);
  s.field.Step();
  EXPECT_NEAR(s.field.joystick->Direction().y, 1, 1e-5);
  Input::InjectKey(Key::Up, false);
  s.field.Step();
}

TEST(KeysAndStick, TabAndTheSouthButtonTakeTheDogUnderControl) {
  for (bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "south button" : "Tab");
    Field field;
    field.host.AddSystem(std::make_unique<host::InputSystem>(field.host));
    Level level;
    GoodBoy* dog = field.Dog({0, 0}, 5);
    GameManager* gm = field.Manager(&level, false);
    field.Step(2);
    ASSERT_FALSE(gm->LockPlayer);
    int selected = 0;
    dog->OnSelected.Add([&] { ++selected; });
    if (pad) Input::InjectPad(host::PadButton::South, true);
    else Input::InjectKey(Key::Tab, true);
    field.Step();
    EXPECT_TRUE(gm->LockPlayer);
    EXPECT_EQ(gm->SelectedObject.get(), &dog->object());
    EXPECT_EQ(selected, 1);
    // Already under control: another press selects nothing again.
    if (pad) Input::InjectPad(host::PadButton::South, false), Input::InjectPad(host::PadButton::South, true);
    else Input::InjectKey(Key::Tab, false), Input::InjectKey(Key::Tab, true);
    field.Step();
    EXPECT_EQ(selected, 1);
  }
}

// The approach assist lowers the speed the dog eases to near sheep, smoothly and only with
// the assist on; the stick held at its rim for longer than approachRunAfter runs again.
TEST(KeysAndStick, TheApproachAssistWalksUpToTheFlockUnlessTheStickStaysAtItsRim) {
  struct Case {
    const char* what;
    bool assist;
    float sheepAt;    // metres beside the dog's way
    float heldFor;    // seconds of full stick before the measured step
    float expected;   // share of MaxSpeed eased to
  } cases[] = {
      {"off", false, 1.0f, 0, 1.0f},
      {"on, far from sheep", true, 10.0f, 0, 1.0f},
      {"on, next to a sheep", true, 0.9f, 0, 0.45f + 0.55f * 0.164f},
      {"on, half way in", true, 1.75f, 0, 0.45f + 0.55f * 0.5f},
      {"on, the stick held at its rim", true, 1.0f, 0.6f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SteeredField f;
    f.dog->approachAssist = c.assist;
    // The sheep stays as near, off the dog's way: it is moved with the dog each step.
    SheepMovement* sheep = f.field.Sheep({0, c.sheepAt});
    f.field.joystick->inputVector = {1, 0};
    auto step = [&] {
      Vec2 at = f.dog->transform().position().xy();
      sheep->transform().SetPosition({at.x, at.y + c.sheepAt, 0});
      f.field.Step();
    };
    for (float t = 0; t < c.heldFor; t += 0.02f) step();
    Vec2 before = f.dog->myBody->velocity();
    step();
    // One step of the easing: v' = v + (target - v) * 0.3.
    float target = (f.dog->myBody->velocity().x - before.x * 0.7f) / 0.3f;
    EXPECT_NEAR(target / 5.0f, c.expected, 0.03f);
  }
}

}  // namespace
}  // namespace game::test
