// The Gates level as it ships: the autopilot drives the flock in, then shuts the gate behind it
// through the joystick, and the win seals the leaf.
#include <gtest/gtest.h>

#include "game/missions/gates_locker.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/session.h"
#include "host/anim/animator.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/physics2d/body2d.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

// Steps the host one frame at a time instead of running to the end, because the order matters: the
// win alone would not show whether the gate closed before the last sheep was in.
TEST(GatesLevel, TheAutopilotShutsTheGateBehindTheFlockAndTheWinSealsIt) {
  TempDir data("gates-data"), config("gates-config");
  auto session = testing_support::AutopilotSession("Gates", 3, data, config);
  ASSERT_TRUE(session);
  host::Host& h = session->host();
  auto* locker = h.scene().FindFirst<game::GatesLocker>();
  auto* corral = h.scene().FindFirst<game::SheepsInsideCorral>();
  ASSERT_TRUE(locker && corral && locker->gate);
  EXPECT_FALSE(locker->Locked()) << "the gate stands open at the start";

  bool lockedBeforeAllIn = false;
  // The limit is 14400 steps of 1/60 s, so 240 s of game time and not of wall clock.
  for (int frame = 0; frame < 60 * 240 && !testing_support::LevelEnded(); ++frame) {
    h.Frame(1.0f / 60.0f);
    // The flag is never cleared, so one early frame fails the test even if the gate opens again
    // and the flock gets in later.
    if (locker->Locked() && corral->current < corral->goalCount) lockedBeforeAllIn = true;
  }
  ASSERT_TRUE(testing_support::LevelEnded()) << "not won after 240 s";
  EXPECT_FALSE(lockedBeforeAllIn) << "the gate was shut on sheep still outside";
  EXPECT_TRUE(locker->Locked());
  EXPECT_TRUE(host::Log::Contains("Autopilot: shutting gate 'Gate'"));
  // Forty more frames, about 0.67 s, let the sealing and the padlock's animation settle before
  // their end states are checked.
  for (int i = 0; i < 40; ++i) h.Frame(1.0f / 60.0f);
  EXPECT_EQ(locker->gate->bodyType(), host::Body2D::Type::Static);
  EXPECT_TRUE(locker->Locked());
  ASSERT_NE(locker->lockAnimator(), nullptr) << "the gate's padlock has its animation";
  EXPECT_TRUE(locker->lockAnimator()->IsInState("Shut"));
}

}  // namespace
