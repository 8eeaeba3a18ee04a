// The joystick's hint names the pens' goal, or says less where there are no pens, and goes
// for good at the first push of the stick.
#include <gtest/gtest.h>

#include "game/actors/joystick_hint.h"
#include "game/support/field.h"
#include "host/ui/text.h"

namespace game::test {
namespace {

struct HintTest : ::testing::Test {
  JoystickHint* Hint() {
    auto* joyObject = field.Make("Floating Joystick");
    joystick = joyObject->AddComponent<FloatingJoystick>();
    auto* hintObject = field.host.scene().CreateObject("Hint", joyObject);
    text = hintObject->AddComponent<host::Text>();
    auto* hint = hintObject->AddComponent<JoystickHint>();
    hint->messageText = text;
    hint->message = "Bring all {goal} sheep into the pen";
    return hint;
  }
  void Pen(int goal) {
    auto* pen = field.Make("Pen");
    pen->AddComponent<host::BoxCollider2D>()->SetTrigger(true);
    pen->AddComponent<SheepsInsideCorral>()->goalCount = goal;
  }
  Field field;
  FloatingJoystick* joystick = nullptr;
  host::Text* text = nullptr;
};

TEST_F(HintTest, TheMessageNamesEveryPensGoalTogether) {
  Pen(3);
  Pen(4);
  JoystickHint* hint = Hint();
  field.Step();
  EXPECT_EQ(text->text, "Bring all 7 sheep into the pen");
  field.Step(30);
  EXPECT_FALSE(hint->dismissed());

  joystick->inputVector = {0.2f, 0};  // the stick pushed, by whatever steers it
  field.Step();
  EXPECT_TRUE(hint->dismissed());
  joystick->inputVector = {};
  field.Step(40);  // 0.6 s of fading
  EXPECT_FALSE(hint->object().activeSelf());
  EXPECT_EQ(text->color.a, 0);
}

TEST_F(HintTest, WithoutPensItOnlySaysHowToSteer) {
  Hint();
  field.Step();
  EXPECT_EQ(text->text, "Drag to move the dog");
}

}  // namespace
}  // namespace game::test
