// Level1's selection marker as the game plays it: selecting the dog fires the marker's
// "selection" trigger, and the marker's controller swells its ring and lets it settle.
#include <gtest/gtest.h>

#include "game/session.h"
#include "host/anim/animator.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

TEST(SelectionPulse, SelectingTheDogSwellsTheMarkersRingOnceAndItSettles) {
  testing_support::TempDir data("pulse-data"), config("pulse-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = 3;
  game::GameSession session(o);
  ASSERT_TRUE(session.Start("Level1"));
  host::SceneObject* marker = session.host().scene().Find("Selection marker");
  ASSERT_NE(marker, nullptr);
  host::Animator* anim = marker->GetComponent<host::Animator>();
  host::SceneObject* ring = marker->FindChild("Ring");
  ASSERT_NE(anim->GetController(), nullptr);

  float biggest = 0;
  for (int i = 0; i < 20; ++i) {
    session.RunFrames(1);
    biggest = std::max(biggest, ring->transform().localScale().x);
  }
  EXPECT_GT(biggest, 1.3f);
  EXPECT_FALSE(anim->IsTriggerSet("selection"));
  session.RunSeconds(1);
  EXPECT_TRUE(anim->IsInState("Rest"));
  EXPECT_NEAR(ring->transform().localScale().x, 1.0f, 1e-5);
  EXPECT_FALSE(host::Log::Contains("Animator on"));
}

}  // namespace
