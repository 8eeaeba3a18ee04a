// A long frame (the window dragged, the machine asleep) advances the game by at most a third
// of a second, so physics never runs dozens of steps to catch up; the unscaled clock still
// tells the real time.
#include <gtest/gtest.h>

#include "host/core/host.h"

namespace host {
namespace {

TEST(FrameClock, AFrameAdvancesTheGameByAtMostAThirdOfASecond) {
  struct Case {
    float frame;
    double gameTime;
    std::uint64_t steps;
  };
  const Case cases[] = {
      {0.1f, 0.1, 5},
      {0.333f, 0.333, 16},
      {1.0f, 0.333, 16},
      {30.0f, 0.333, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    Host host;
    host.clock().fixedDeltaTime = 0.02f;
    host.Frame(c.frame);
    EXPECT_NEAR(host.clock().time, c.gameTime, 1e-6);
    EXPECT_NEAR(host.clock().deltaTime, c.gameTime, 1e-6);
    EXPECT_NEAR(host.clock().unscaledTime, c.frame, 1e-6);
    EXPECT_EQ(host.clock().step, c.steps);
  }
}

}  // namespace
}  // namespace host
