#include "game/actors/dog_voice.h"

#include <gtest/gtest.h>

#include "game/support/field.h"
#include "game/support/heard.h"

namespace game::test {
namespace {

std::size_t Barks(Heard& heard) {
  std::size_t n = 0;
  for (const std::string& name : heard.Effects()) n += name.rfind("bark_", 0) == 0 ? 1 : 0;
  return n;
}

TEST(DogVoice, BarksWhenSelectedAndWhenSteeredAgainAfterAQuietSpell) {
  Field field;
  Heard heard(field.host);
  field.Dog({0, 0});
  field.Manager(nullptr);
  field.Make("Sounds")->AddComponent<DogVoice>();  // quietSeconds 2.5
  field.Step(3);
  EXPECT_EQ(Barks(heard), 1u);  // selected before the first frame
  field.joystick->inputVector = {1, 0};
  field.Step(5);
  EXPECT_EQ(Barks(heard), 0u);  // steered straight after the selection: no second bark
  field.joystick->inputVector = {0, 0};
  field.Step(50);  // one second
  field.joystick->inputVector = {0, 1};
  field.Step();
  EXPECT_EQ(Barks(heard), 0u);
  field.joystick->inputVector = {0, 0};
  field.Step(150);  // three seconds
  field.joystick->inputVector = {0, 1};
  field.Step();
  EXPECT_EQ(Barks(heard), 1u);
}

}  // namespace
}  // namespace game::test
