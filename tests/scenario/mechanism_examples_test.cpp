// The designers' example scenes, played headless: the chain example's gate opens only when the
// dog rings the bell (entering or leaving it) and reaches the gate region within the pulse while
// the sheep is out of the pen; the riders example's raft carries the sheep on its deck across the pond.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "host/core/log.h"
#include "scenario/example_session.h"

using host::Input;
using host::Key;

namespace {

using Examples = testing_support::ExampleSession;

TEST_F(Examples, TheChainOpensTheGateOnlyWithinThePulseAndWhileTheSheepIsAway) {
  for (bool sheepInPen : {true, false}) {
    SCOPED_TRACE(sheepInPen ? "sheep in the pen" : "sheep away");
    Start("ExampleChain");
    host::SceneObject* gate = Find("Gate");
    ASSERT_TRUE(gate);
    if (sheepInPen) Find("Sheep")->transform().SetPosition({0, -5, 0});
    session->RunFrames(2);
    host::Log::Clear();
    ASSERT_TRUE(SteerUntil(Key::Up, 3, [](host::Vec3 p) { return p.y > 3; }));
    ASSERT_TRUE(SteerUntil(Key::Right, 4, [](host::Vec3 p) { return p.x > 5.5f; }));
    session->RunFrames(10);
    EXPECT_EQ(gate->activeSelf(), sheepInPen);
    EXPECT_EQ(host::Log::Contains("SimpleActivation"), !sheepInPen);
  }
}

TEST_F(Examples, TheChainStaysShutWhenTheGateRegionIsReachedAfterThePulse) {
  Start("ExampleChain");
  host::SceneObject* gate = Find("Gate");
  // Through the bell and out at its top: it rings on entering and again on leaving.
  ASSERT_TRUE(SteerUntil(Key::Up, 3, [](host::Vec3 p) { return p.y > 4.7f; }));
  session->RunFrames(6 * 60);  // the pulse of 5 s runs out
  ASSERT_TRUE(SteerUntil(Key::Right, 4, [](host::Vec3 p) { return p.x > 5.5f; }));
  session->RunFrames(10);
  EXPECT_TRUE(gate->activeSelf());
}

TEST_F(Examples, TheRaftCarriesItsRidersAcrossAndLeavesTheOthers) {
  Start("ExamplePlatformRiders");
  host::SceneObject* raft = Find("Raft");
  host::SceneObject* home = Find("Stay-at-home");
  ASSERT_TRUE(raft && home);
  std::vector<host::SceneObject*> riders = ChildrenNamed(*raft, "Rider");
  ASSERT_EQ(riders.size(), 2u);
  EXPECT_EQ(home->parentObject(), nullptr);
  std::vector<float> startX;
  for (auto* r : riders) startX.push_back(r->transform().position().x);
  host::Vec3 homeAt = home->transform().position();

  Input::InjectKey(Key::Space, true);
  session->RunFrames(30);  // holding Space does not send the raft
  EXPECT_NEAR(raft->transform().position().x, -4, 1e-3);
  Input::InjectKey(Key::Space, false);
  session->RunFrames(static_cast<int>(4.5f * 60));
  EXPECT_NEAR(raft->transform().position().x, 4, 0.05);
  for (std::size_t i = 0; i < riders.size(); ++i) {
    EXPECT_EQ(riders[i]->parentObject(), raft);
    EXPECT_NEAR(riders[i]->transform().position().x - startX[i], 8, 1.0);
  }
  EXPECT_EQ(home->parentObject(), nullptr);
  EXPECT_LT(std::hypot(home->transform().position().x - homeAt.x, home->transform().position().y - homeAt.y), 2.0);
}

TEST_F(Examples, EveryExampleRunsTenSecondsWithoutAnErrorLine) {
  for (const auto& file : std::filesystem::directory_iterator(FLOCKWORK_CONTENT_DIR "/examples")) {
    std::string scene = file.path().stem().string();
    SCOPED_TRACE(scene);
    auto r = RunHeadless(scene, 10);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("rror"), std::string::npos) << r.output;
  }
}

}  // namespace
