#include <gtest/gtest.h>

#include "game/autopilot/gate_closer.h"

namespace game {
namespace {

using host::Vec2;

// A leaf hinged at the origin lying along -x, to be shut onto (0, -3): it turns
// counter-clockwise, so its face moves toward -y and the dog pushes it from above.
TEST(ShutLeafStick, GoesRoundTheEndToTheBackThenPushesTheFace) {
  const LeafView leaf{{0, 0}, {-3, 0}, {0, -3}};
  struct Case {
    const char* where;
    Vec2 dog;
    Vec2 way;  // about where the stick points
  } cases[] = {
      {"behind the leaf: into its face", {-2, 1}, {0, -1}},
      {"in front: out past its end first", {-1.5f, -1}, {-1, 0}},
      {"past the end: round to the back", {-4, -0.5f}, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Vec2 stick = ShutLeafStick(c.dog, leaf);
    EXPECT_LE(stick.Length(), 1.0f + 1e-5f);
    EXPECT_GT(Dot(stick.Normalized(), c.way), 0.6f) << stick.x << ", " << stick.y;
  }
  // Mirrored: shut onto (0, 3) it turns the other way and is pushed from below.
  Vec2 stick = ShutLeafStick({-2, -1}, {{0, 0}, {-3, 0}, {0, 3}});
  EXPECT_GT(stick.y, 0.3f);
}

}  // namespace
}  // namespace game
