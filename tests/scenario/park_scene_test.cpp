// The park scene from its real content: the dog (moved to where the test wants it) carries the
// stick to the farmer, his remark, the throws of his animation, the count of fetches, the fire
// starter's smoke and the fade that ends the scene.
#include <gtest/gtest.h>

#include <string>

#include "game/actors/good_boy.h"
#include "game/data/game_progress_data.h"
#include "game/session.h"
#include "game/story/park_scene_win.h"
#include "game/story/park_stick.h"
#include "host/core/scene.h"
#include "host/physics2d/collider2d.h"
#include "host/physics3d/body3d.h"
#include "host/render/particle_effect.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "scenario/shipped_content.h"
#include "support/run_binary.h"

namespace {

using host::Vec3;
using testing_support::TempDir;

constexpr float kFrame = 1.0f / 60.0f;

class ParkScene : public ::testing::Test {
 protected:
  ParkScene() : data("park-data"), config("park-config") {}
  ~ParkScene() override { game::GameProgressData::instance = nullptr; }
  // A fresh session in the park, with the test listening for the end.
  void Open() {
    session.reset();
    game::GameProgressData::instance = nullptr;
    completions = 0;
    game::SessionOptions o;
    testing_support::UseShippedContent(o, data, config);
    o.seed = 3;
    session = std::make_unique<game::GameSession>(o);
    EXPECT_TRUE(session->Start("Park"));
    stick = scene().FindFirst<game::ParkStick>();
    dog = scene().FindFirst<game::GoodBoy>();
    win = scene().FindFirst<game::ParkSceneWin>();
    if (!stick || !dog || !win) return;
    body = stick->stickThatFly->GetComponent<host::Body3D>();
    trigger = stick->object().GetComponent<host::Collider2D>();
    stick->OnComplete.Add([this] { ++completions; });
  }
  bool Ready() const { return stick && dog && win && body && trigger; }
  host::Scene& scene() { return session->host().scene(); }
  double Now() { return session->host().clock().time; }

  bool Carried() { return stick->stickThatFly->parentObject() == stick->DogHead.get(); }
  // The dog stands at `at`, facing along `heading` degrees; its body takes the place at the next step.
  void PutDog(Vec3 at, float heading = 0) {
    dog->transform().SetPosition({at.x, at.y, 0});
    dog->transform().SetEulerAngles({0, 0, heading});
    session->RunFrames(3);
  }
  void PickUp() {
    PutDog(stick->stickThatFly->transform().position());
    ASSERT_TRUE(Carried());
  }
  // Into the hand-over area, facing the farmer, so that the stick on the head goes in first.
  void BringToFarmer() { PutDog(stick->farmerTrigger->transform().position() + Vec3{0.3f, 0, 0}, 180); }
  // From the throw's start: the stick leaves the hand, lands and can be taken again.
  void LetItFly() { session->RunSeconds(game::ParkStick::kPickUpDelay + 0.8); }
  void DismissRemark() {
    auto* button = stick->NotSureCanDoFar->GetComponent<host::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
  }
  // The first hand-over and the farmer's remark, dismissed: the first throw is under way.
  void FirstThrow() {
    PickUp();
    BringToFarmer();
    ASSERT_TRUE(stick->NotSureCanDoFar->activeSelf());
    EXPECT_FALSE(trigger->enabled()) << "the dropped stick waits for the farmer";
    EXPECT_EQ(stick->stickThatFly->parentObject(), nullptr);
    EXPECT_EQ(stick->throwCount, 0) << "the remark holds the throw back";
    DismissRemark();
    EXPECT_FALSE(stick->NotSureCanDoFar->activeSelf());
    EXPECT_EQ(stick->throwCount, 1);
    LetItFly();
  }
  std::string Count() { return stick->howMuchLeftText->text; }
  // With no fetches wanted, or one, the first one after the first throw is the last.
  void ReachTheEnd(int maxThrowCount = 0) {
    Open();
    if (!Ready()) return;
    stick->maxThrowCount = maxThrowCount;
    FirstThrow();
    PickUp();
    BringToFarmer();
  }

  TempDir data, config;
  std::unique_ptr<game::GameSession> session;
  game::ParkStick* stick = nullptr;
  game::GoodBoy* dog = nullptr;
  game::ParkSceneWin* win = nullptr;
  host::Body3D* body = nullptr;
  host::Collider2D* trigger = nullptr;
  int completions = 0;
};

TEST_F(ParkScene, FetchesAreCountedAndTheHandOverAfterTheLastOneThrowsToTheFinalSpot) {
  struct Case {
    int maxThrowCount;
    int fetchesBeforeTheLast;  // hand-overs after a throw that only bring the next one
  } cases[] = {{0, 0}, {3, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxThrowCount);
    Open();
    ASSERT_TRUE(Ready());
    stick->maxThrowCount = c.maxThrowCount;
    session->RunFrames(1);
    FirstThrow();
    for (int fetch = 1; fetch <= c.fetchesBeforeTheLast; ++fetch) {
      SCOPED_TRACE(fetch);
      PickUp();
      BringToFarmer();
      EXPECT_EQ(Count(), std::to_string(fetch) + "/" + std::to_string(c.maxThrowCount));
      EXPECT_EQ(completions, 0);
      EXPECT_NE(stick->CurrentThrowPoint(), stick->FinalThrow.get());
      EXPECT_EQ(stick->throwCount, fetch + 1);
      LetItFly();
    }
    const int last = c.fetchesBeforeTheLast + 1;  // with none wanted, still one fetch
    PickUp();
    BringToFarmer();
    EXPECT_EQ(completions, 1) << "the last hand-over";
    EXPECT_EQ(stick->CurrentThrowPoint(), stick->FinalThrow.get());
    EXPECT_EQ(stick->throwCount, last + 1) << "and the farmer throws once more";
    EXPECT_EQ(Count(), std::to_string(c.maxThrowCount) + "/" + std::to_string(c.maxThrowCount));
    session->RunSeconds(1);
    const float fill = stick->fillableScale->fillAmount;
    EXPECT_NEAR(fill, c.maxThrowCount == 0 ? 0.0f : 1.0f, 0.05f);
    // The last throw flies toward the final spot.
    Vec3 from = stick->FarmersHand->transform().position(), to = stick->FinalThrow->transform().position();
    Vec3 went = stick->stickThatFly->transform().position() - from;
    EXPECT_GT(went.x * (to - from).x + went.y * (to - from).y, 0);
  }
}

TEST_F(ParkScene, AFurtherHandOverAfterTheLastFiresTheEndAgainAndThrowsToTheFinalSpotAgain) {
  ReachTheEnd(1);
  ASSERT_TRUE(Ready());
  EXPECT_EQ(Count(), "1/1");
  LetItFly();
  PickUp();
  BringToFarmer();
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(stick->CurrentThrowPoint(), stick->FinalThrow.get());
  EXPECT_EQ(stick->throwCount, 3);
  EXPECT_EQ(Count(), "1/1") << "the count stops at what the farmer asked for";
}

TEST_F(ParkScene, TheThrownStickCanBeTakenOnlyThreeSecondsAfterTheRelease) {
  Open();
  ASSERT_TRUE(Ready());
  session->RunFrames(1);
  PickUp();
  BringToFarmer();
  DismissRemark();
  // The release: the farmer's hand lets go of the stick.
  double released = -1;
  while (released < 0 && Now() < 20) {
    bool held = stick->stickThatFly->parentObject() == stick->FarmersHand.get();
    session->RunFrames(1);
    if (held && stick->stickThatFly->parentObject() == nullptr) released = Now();
  }
  ASSERT_GE(released, 0) << "the throw clip let go of the stick";
  session->RunSeconds(1.8);  // it has landed
  ASSERT_FALSE(body->isKinematic());
  PutDog(stick->stickThatFly->transform().position());
  while (Now() - released < game::ParkStick::kPickUpDelay - 0.05) {
    ASSERT_FALSE(Carried()) << Now() - released << " s after the release";
    session->RunFrames(1);
  }
  EXPECT_FALSE(trigger->enabled());
  session->RunSeconds(0.1);
  EXPECT_TRUE(trigger->enabled());
  EXPECT_TRUE(Carried()) << "the dog standing on it takes it as soon as it can";
}

TEST_F(ParkScene, TheFireStarterSmokesEachTimeTheStickTouchesItAlsoWhileCarried) {
  Open();
  ASSERT_TRUE(Ready());
  host::SceneObject* pit = scene().Find("firestarter");
  ASSERT_NE(pit, nullptr);
  auto* smoke = stick->smoke->GetComponent<host::ParticleEffect>();
  ASSERT_NE(smoke, nullptr);
  session->RunFrames(1);
  PickUp();
  Vec3 away = pit->transform().position() + Vec3{4, 0, 0};
  Vec3 beside = pit->transform().position() + Vec3{1.3f, 0, 0};
  for (int touch = 0; touch < 2; ++touch) {
    SCOPED_TRACE(touch);
    PutDog(away, 180);
    session->RunSeconds(3);  // the last puff has gone
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_EQ(smoke->particleCount(), 0);
    PutDog(beside, 180);  // the stick on the head reaches over the stones
    EXPECT_TRUE(Carried());
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_GT(smoke->particleCount(), 0);
  }
}

TEST_F(ParkScene, TheScreenFadesSecondsWaitAfterTheEndAndTheSceneIsWonAndLeadsOn) {
  ReachTheEnd();
  ASSERT_TRUE(Ready());
  ASSERT_EQ(completions, 1);
  const double ended = Now();
  host::SceneObject* fade = win->FadeOutObject.get();
  ASSERT_NE(fade, nullptr);
  while (Now() - ended < win->SecondsWait - 2 * kFrame) {
    ASSERT_FALSE(fade->activeSelf()) << Now() - ended << " s after the end";
    session->RunFrames(1);
  }
  session->RunFrames(3);
  EXPECT_TRUE(fade->activeSelf());

  auto& levels = game::GameProgressData::instance->AllLevels;
  game::Level* park = nullptr;
  for (auto& l : levels)
    if (l && l->currentSceneName == "Park") park = l.get();
  ASSERT_NE(park, nullptr);
  session->RunSeconds(3);
  EXPECT_GE(park->result, 0) << "the park counts as done";
  ASSERT_TRUE(park->NextLevel);
  EXPECT_TRUE(park->NextLevel->Available);
  EXPECT_EQ(session->host().activeSceneName(), park->NextLevel->currentSceneName);
}

}  // namespace
