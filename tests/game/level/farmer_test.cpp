// The farmer on a small field: the timing of his idle poses and throws, and how each bone
// leaves his hand.
#include <gtest/gtest.h>

#include <vector>

#include "game/level/farmer.h"
#include "game/level/reward.h"
#include "game/support/field.h"
#include "host/anim/animation_clip.h"
#include "host/anim/animation_controller.h"
#include "host/anim/animator.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/box_collider3d.h"
#include "host/physics3d/physics3d_world.h"
#include "host/ui/text.h"

namespace game::test {
namespace {

constexpr float kFrame = 0.005f;

// A mission the test accomplishes.
class Switch : public BaseMission {
  HOST_COMPONENT(Switch)
 public:
  bool done = false;
  bool Acomplish() override { return done; }
};

struct FarmerTest : ::testing::Test {
  Farmer* MakeFarmer(std::vector<int> poses = {0}) {
    auto* o = field.Make("Farmer");
    anim = o->AddComponent<host::Animator>();
    auto* f = o->AddComponent<Farmer>();
    f->state = std::move(poses);
    return f;
  }
  // Game times, from now, at which "throw" was fired within `seconds`.
  std::vector<double> ThrowTimes(float seconds) {
    std::vector<double> at;
    double start = field.host.clock().time;
    while (field.host.clock().time - start < seconds) {
      field.host.Frame(kFrame);
      if (anim->ConsumeTrigger("throw")) at.push_back(field.host.clock().time - start);
    }
    return at;
  }
  // A level manager with one mission and `farmer` to throw its reward; returns the win
  // screen's bone counter.
  host::Text* LevelWithFarmer(Level& level, Farmer& farmer) {
    mission = field.Make("Mission")->AddComponent<Switch>();
    GameManager* gm = field.Manager(&level, false);
    auto* counter = field.Make("Counter")->AddComponent<host::Text>();
    gm->BonesCounter = counter;
    gm->farmer = &farmer;
    return counter;
  }
  void Win() {
    mission->done = true;
    mission->OnAcomplish.Invoke();
  }
  void ExpectWinScreenAtOnce(int reward, bool farmerActive) {
    Level level;
    level.rewardAmount = reward;
    Farmer* farmer = MakeFarmer();
    host::Text* counter = LevelWithFarmer(level, *farmer);
    field.Step();
    farmer->object().SetActive(farmerActive);
    Win();
    EXPECT_TRUE(field.win->activeSelf());
    EXPECT_EQ(counter->text, "0");
    field.Step(100);
    EXPECT_FALSE(anim->IsTriggerSet("throw"));
  }
  Field field;
  host::Animator* anim = nullptr;
  Switch* mission = nullptr;
};

TEST_F(FarmerTest, ThrowBonesFiresOneThrowPerBoneAfterPausesOfHalfASecondToOneAndAHalf) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    host::Random::Seed(seed);
    Farmer* farmer = MakeFarmer();
    field.Step();
    farmer->StartRoutine(farmer->ThrowBones(3));
    std::vector<double> at = ThrowTimes(6);
    ASSERT_EQ(at.size(), 3u);
    double last = 0;
    for (double t : at) {
      EXPECT_GE(t - last, 0.5 - 1e-6);
      EXPECT_LE(t - last, 1.5 + kFrame + 1e-6);
      last = t;
    }
    field.host.scene().Destroy(farmer->object());
    field.Step();
  }
}

TEST_F(FarmerTest, NothingToThrowFiresNothing) {
  Farmer* farmer = MakeFarmer();
  field.Step();
  farmer->StartRoutine(farmer->ThrowBones(0));
  farmer->PraiseDogOnWin(0);
  EXPECT_TRUE(ThrowTimes(3).empty());
}

TEST_F(FarmerTest, TheIdlePoseChangesEveryTenToNineteenWholeSeconds) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(seed);
    host::Random::Seed(seed);
    // One pose: it is set again and again; the test clears it to see each setting.
    Farmer* farmer = MakeFarmer({static_cast<int>(CurrentState::Pointing)});
    double start = field.host.clock().time;
    std::vector<double> at;
    while (field.host.clock().time - start < 80) {
      field.host.Frame(0.01f);
      if (anim->GetInteger("state") == 3) {
        at.push_back(field.host.clock().time - start);
        anim->SetInteger("state", 0);
      }
    }
    ASSERT_GE(at.size(), 4u);
    double last = 0;
    for (double t : at) {
      double pause = t - last;
      EXPECT_GE(pause, 10 - 0.02);
      EXPECT_LE(pause, 19 + 0.02);
      last = t;
    }
    field.host.scene().Destroy(farmer->object());
    field.Step();
  }
}

TEST_F(FarmerTest, AnEmptyPoseListIsReportedAndTheFarmerStandsStill) {
  Farmer* farmer = MakeFarmer({});
  for (int i = 0; i < 60 * 25; ++i) field.Step();
  EXPECT_TRUE(host::Log::Contains("Farmer on 'Farmer': state lists no idle pose"));
  EXPECT_EQ(anim->GetInteger("state"), 0);
  EXPECT_TRUE(farmer->isActiveAndEnabled());
}

// A bone's template made in the scene: the copy's body keeps the impulse it was given, with
// no gravity to change it before the test reads it.
host::SceneObject* BoneTemplate(Field& field) {
  // Kept under an inactive holder, as designers keep templates in a scene.
  auto* holder = field.Make("Templates");
  holder->SetActive(false);
  auto* bone = field.Make("Bone");
  bone->transform().SetParent(&holder->transform());
  bone->AddComponent<Bone>();
  auto* body = bone->AddComponent<host::Body3D>();
  body->SetUseGravity(false);
  bone->AddComponent<host::BoxCollider3D>();
  return bone;
}

TEST_F(FarmerTest, TheAimedPartOfAThrowIsTheFlatDirectionToTheThrowPointTimesForce) {
  field.host.AddSystem(std::make_unique<host::Physics3DWorld>());
  struct Case {
    host::Vec3 throwPoint;
    host::Vec3 impulse;
  } cases[] = {
      {{3, 0, -1}, {10, 0, 0}},   // straight ahead at the hand's height: all of it
      {{0, -2, -1}, {0, -10, 0}},
      {{3, 0, -5}, {6, 0, 0}},    // 4 above the hand: normalised in 3D, then flattened
      {{3, 0, 3}, {6, 0, 0}},     // or below it
  };
  Farmer* farmer = MakeFarmer();
  farmer->Bone.object = BoneTemplate(field);
  farmer->forceRandomRadius = 0;
  auto* spawner = field.Make("Spawner");
  spawner->transform().SetPosition({0, 0, -1});
  spawner->transform().SetEulerAngles({0, 0, 30});
  farmer->BoneSpawner = spawner;
  auto* target = field.Make("Throw point");
  farmer->ThrowPoint = target;
  field.Step();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.throwPoint.x << ", " << c.throwPoint.y << ", " << c.throwPoint.z);
    target->transform().SetPosition(c.throwPoint);
    std::size_t before = field.host.scene().FindAll<Bone>().size();
    farmer->ThrowBone();
    auto bones = field.host.scene().FindAll<Bone>();
    ASSERT_EQ(bones.size(), before + 1);
    host::SceneObject& copy = bones.back()->object();
    EXPECT_NEAR(Distance(copy.transform().position(), spawner->transform().position()), 0, 1e-5);
    EXPECT_NEAR(copy.transform().eulerAngles().z, 30, 1e-3);
    auto* body = copy.GetComponent<host::Body3D>();
    ASSERT_TRUE(body && body->simulated());
    host::Vec3 v = body->velocity();  // mass 1: the velocity is the impulse
    EXPECT_NEAR(v.x, c.impulse.x, 1e-4);
    EXPECT_NEAR(v.y, c.impulse.y, 1e-4);
    EXPECT_NEAR(v.z, 0, 1e-4);
    EXPECT_GT(body->angularVelocity().Length(), 0);  // and it spins
  }
}

TEST_F(FarmerTest, AFarmerWithoutABoneToThrowStillEndsTheLevelAndPays) {
  Level level;
  level.rewardAmount = 2;
  Farmer* farmer = MakeFarmer();  // no Bone template, no spawner
  host::Text* counter = LevelWithFarmer(level, *farmer);
  field.Step();
  Win();
  EXPECT_FALSE(field.win->activeSelf());
  // The animator has no controller here either: each bone goes without the throw clip.
  for (int i = 0; i < 60 * 5 && !field.win->activeSelf(); ++i) field.Step();
  EXPECT_TRUE(host::Log::Contains("Farmer on 'Farmer': no animation controller plays the throw"));
  EXPECT_TRUE(host::Log::Contains("Farmer on 'Farmer': Bone is not set"));
  EXPECT_TRUE(field.win->activeSelf());
  // No star targets: the win earns all three stars, which pay five times the reward.
  EXPECT_EQ(counter->text, "10");
}

TEST_F(FarmerTest, AThrowClipThatNeverCallsThrowBoneStillSendsEveryBoneAfterItsLength) {
  // The throw clip has lost its release: "events": [].
  auto controller = std::make_shared<host::AnimatorController>();
  controller->parameters = {{"throw", host::ParameterKind::Trigger, 0}};
  auto clip = std::make_shared<host::AnimationClip>();
  clip->length = 0.45f;
  controller->states = {{"Standing", "", nullptr, 1}, {"Throw", "anim/throw.clip.json", clip, 1}};
  host::ControllerTransition onThrow;
  onThrow.to = 1;
  onThrow.conditions = {{"throw", host::ParameterKind::Trigger, host::ConditionMode::Trigger, 0}};
  controller->transitions = {onThrow};

  Level level;
  level.rewardAmount = 3;
  Farmer* farmer = MakeFarmer();
  anim->SetController(controller);
  host::Text* counter = LevelWithFarmer(level, *farmer);
  field.Step();
  Win();
  for (int i = 0; i < 60 * 10 && !field.win->activeSelf(); ++i) field.Step();
  EXPECT_TRUE(field.win->activeSelf());
  EXPECT_EQ(counter->text, "15") << "every bone of three stars' pay went";
  EXPECT_TRUE(host::Log::Contains("Farmer on 'Farmer': the throw clip did not call ThrowBone within"));
}

// No active farmer, or nothing for him to throw: the win screen comes in the same step as the
// win, showing no bones, and nobody waits for a last pickup that cannot come.
TEST_F(FarmerTest, AnInactiveFarmerLeavesTheWinScreenToComeAtOnceShowingNoBones) {
  ExpectWinScreenAtOnce(3, false);
}

TEST_F(FarmerTest, AFarmerWithNothingToThrowLeavesTheWinScreenToComeAtOnce) { ExpectWinScreenAtOnce(0, true); }

}  // namespace
}  // namespace game::test
