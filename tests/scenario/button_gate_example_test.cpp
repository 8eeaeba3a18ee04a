// The button-and-gate example, played headless: the dog steps on the button and the pen's gate
// slides open; once the button has rested, a second press slides it shut again.
#include <gtest/gtest.h>

#include "scenario/example_session.h"

using host::Key;
using host::Vec3;

namespace {

using ButtonGateExample = testing_support::ExampleSession;

TEST_F(ButtonGateExample, TheButtonSlidesTheGateOpenAndAgainShut) {
  Start("ExampleButtonGate");
  host::SceneObject* gate = Find("Sliding gate");
  host::SceneObject* open = Find("Gate open");
  ASSERT_TRUE(gate && open);
  const Vec3 shut = gate->transform().position();
  auto press = [&](Vec3 from) {
    // Onto the button from the west, then straight back off it.
    ASSERT_TRUE(SteerUntil(Key::Right, 4, [&](Vec3) { return host::Distance(gate->transform().position(), from) > 0.01f; }));
    ASSERT_TRUE(SteerUntil(Key::Left, 2, [](Vec3 p) { return p.x < -4; }));
  };

  session->RunFrames(60);
  EXPECT_EQ(gate->transform().position(), shut);  // nothing moves it but the button
  press(shut);
  session->RunFrames(3 * 60);
  EXPECT_LE(host::Distance(gate->transform().position(), open->transform().position()), 0.1f);
  EXPECT_NEAR(gate->transform().position().x, open->transform().position().x, 0.1f);

  press(gate->transform().position());
  session->RunFrames(3 * 60);
  EXPECT_LE(host::Distance(gate->transform().position(), shut), 0.1f);
}

}  // namespace
