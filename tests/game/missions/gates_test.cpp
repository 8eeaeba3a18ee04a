#include <gtest/gtest.h>

#include "game/missions/check_indicator.h"
#include "game/missions/gates_locker.h"
#include "game/missions/set_gates_freeze.h"
#include "game/support/field.h"
#include "host/anim/animator.h"
#include "host/core/time.h"
#include "host/physics2d/hinge_joint2d.h"
#include "host/render/sprite_renderer.h"

namespace game::test {
namespace {

// A gate as designers build it, in code: under the assembly a leaf hinged at the origin with
// its freeze area, the locker's area at the latch post (5, 0), and the lock indicator with two
// sprites and the lock's animator. The latch (tagged "locker") is a body of its own here, so
// that a test can put it on the locker's area and take it off again.
struct Gate {
  explicit Gate(bool latchedAtStart = false) {
    auto& scene = field.host.scene();
    root = scene.CreateObject("Gate", nullptr, false);
    leafObject = scene.CreateObject("Leaf", root);
    leafObject->tag = "gate";
    leafObject->transform().SetLocalPosition({2.5f, 0, 0});
    leaf = leafObject->AddComponent<host::Body2D>();
    leafObject->AddComponent<host::BoxCollider2D>()->SetSize({4.6f, 0.2f});
    auto* hinge = leafObject->AddComponent<host::HingeJoint2D>();
    hinge->anchor = {-2.5f, 0};
    auto* area = scene.CreateObject("Freeze area", leafObject);
    auto* areaShape = area->AddComponent<host::BoxCollider2D>();
    areaShape->SetSize({5.2f, 2.0f});
    areaShape->SetTrigger(true);
    freeze = area->AddComponent<SetGatesFreeze>();
    auto* lockerObject = scene.CreateObject("Locker", root);
    lockerObject->transform().SetLocalPosition({5, 0, 0});
    auto* lockerShape = lockerObject->AddComponent<host::BoxCollider2D>();
    lockerShape->SetSize({0.6f, 0.6f});
    lockerShape->SetTrigger(true);
    locker = lockerObject->AddComponent<GatesLocker>();
    locker->gate = leaf;
    locker->OnAcomplish.Add([this] { ++reports; });
    indicator = scene.CreateObject("Lock", root);
    indicator->transform().SetLocalPosition({5, 1, 0});
    indicator->transform().SetLocalEulerAngles({0, 0, 30});
    anim = indicator->AddComponent<host::Animator>();
    body = indicator->AddComponent<host::SpriteRenderer>();
    shackle = scene.CreateObject("Shackle", indicator)->AddComponent<host::SpriteRenderer>();
    freeze->LockerIndicator = indicator;
    scene.BringIn(*root);

    latch = field.Make("Latch", latchedAtStart ? host::Vec2{5, 0} : host::Vec2{5, -6}, "locker");
    latch->AddComponent<host::Body2D>();
    auto* latchShape = latch->AddComponent<host::CircleCollider2D>();
    latchShape->SetRadius(0.2f);
    latchShape->SetTrigger(true);
  }
  void Latch(bool on) {
    latch->transform().SetPosition(on ? host::Vec3{5, 0, 0} : host::Vec3{5, -6, 0});
    field.Step();
  }
  host::SceneObject* Dog(host::Vec2 at) {
    auto* dog = field.Make("Dog", at, "player");
    dog->AddComponent<host::Body2D>()->SetMass(2);
    dog->AddComponent<host::CircleCollider2D>()->SetRadius(0.4f);
    return dog;
  }
  void Move(host::SceneObject* o, host::Vec2 p) {
    o->transform().SetPosition({p.x, p.y, 0});
    field.Step();
  }
  // Steps until `seconds` of game time have passed.
  void RunFor(float seconds) { field.Step(static_cast<int>(seconds / 0.02f + 0.5f)); }
  float alpha() const { return shackle->color.a; }
  bool frozen() const { return leaf->constraints() == host::Body2D::Constraints::Frozen; }

  Field field;
  host::SceneObject *root, *leafObject, *indicator, *latch;
  host::Body2D* leaf;
  SetGatesFreeze* freeze;
  GatesLocker* locker;
  host::Animator* anim;
  host::SpriteRenderer *body, *shackle;
  int reports = 0;
};

struct GateTest : ::testing::Test, Gate {};
struct LatchedGateTest : ::testing::Test, Gate {
  LatchedGateTest() : Gate(true) {}
};

// A leaf on its latch from the start reports at the first step; its indicator shows for three
// seconds counted from the second step, then fades out over the next frames.
TEST_F(LatchedGateTest, ReportsAtOnceAndHidesTheIndicatorThreeSecondsAfterTheSecondStep) {
  field.Step();
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(locker->Acomplish());
  EXPECT_TRUE(anim->GetBool("Locked"));
  EXPECT_FLOAT_EQ(indicator->transform().eulerAngles().z, 0) << "the lock stands upright";
  field.Step();  // the second step starts the wait
  RunFor(2.96f);
  EXPECT_FLOAT_EQ(alpha(), 1);
  RunFor(0.1f);
  EXPECT_LT(alpha(), 1) << "fading by now";
  EXPECT_GT(alpha(), 0);
  RunFor(0.4f);
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_FLOAT_EQ(body->color.a, 0) << "every sprite takes the one alpha";
}

// Each touch of the latch reports, also on a gate that is already locked; leaving it unlocks
// without a word.
TEST_F(GateTest, EveryTouchOfTheLatchReportsAndLeavingItUnlocksSilently) {
  field.Step();
  Latch(true);
  EXPECT_EQ(reports, 1);
  Latch(false);
  EXPECT_FALSE(locker->Acomplish());
  EXPECT_FALSE(anim->GetBool("Locked"));
  EXPECT_EQ(reports, 1);
  Latch(true);
  EXPECT_EQ(reports, 2);
  EXPECT_TRUE(locker->Acomplish());
}

// Sealed: heavy at once, static half a second later; then the latch leaving keeps it locked.
TEST_F(GateTest, ASealedGateStaysLockedWhenItsLatchContactEnds) {
  field.Step();
  Latch(true);
  locker->Lock();
  EXPECT_FLOAT_EQ(leaf->mass(), 100);
  EXPECT_EQ(leaf->bodyType(), host::Body2D::Type::Dynamic);
  RunFor(0.52f);
  EXPECT_EQ(leaf->bodyType(), host::Body2D::Type::Static);
  Latch(false);
  EXPECT_TRUE(locker->Acomplish());
  EXPECT_TRUE(anim->GetBool("Locked"));
}

// The leaf is free only while the dog is in its area, and pushing it turns it on its hinge.
TEST_F(GateTest, TheLeafMovesOnlyWhileTheDogIsAtIt) {
  field.Step();
  EXPECT_TRUE(frozen());
  auto* dog = Dog({3.5f, -3});
  auto* dogBody = dog->GetComponent<host::Body2D>();
  field.Step();
  for (int i = 0; i < 30 && frozen(); ++i) {
    dogBody->SetVelocity({0, 3});
    field.Step();
  }
  EXPECT_FALSE(frozen());
  for (int i = 0; i < 25; ++i) {
    dogBody->SetVelocity({0, 3});
    field.Step();
  }
  float turned = leafObject->transform().eulerAngles().z;
  EXPECT_GT(turned, 5) << "pushed from below, the leaf swings up about its hinge";
  Move(dog, {-10, -10});
  EXPECT_TRUE(frozen());
  field.Step(20);
  EXPECT_NEAR(leafObject->transform().eulerAngles().z, turned, 1.5f) << "left alone, it stays put";
}

// The indicator of a locked gate: in when the dog comes, out a second after it goes; coming
// back within that second cancels the fade-out.
TEST_F(GateTest, TheDogComingBackWithinASecondCancelsTheFadeOut) {
  shackle->color.a = body->color.a = 0.2f;
  field.Step();
  Latch(true);
  auto* dog = Dog({-10, -10});
  Move(dog, {2, 0.8f});
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(alpha(), 1) << "faded in";
  Move(dog, {-10, -10});
  RunFor(0.8f);
  EXPECT_FLOAT_EQ(alpha(), 1);
  Move(dog, {2, 0.8f});  // back before the second is up
  RunFor(1.5f);
  EXPECT_FLOAT_EQ(alpha(), 1) << "the fade-out was cancelled";
  Move(dog, {-10, -10});
  RunFor(1.5f);
  EXPECT_FLOAT_EQ(alpha(), 0);
}

// An unlocked gate's indicator is left as it is; so is one that is always visible.
TEST_F(GateTest, OnlyALockedGateFadesAndAnAlwaysVisibleOneNever) {
  for (bool alwaysVisible : {false, true}) {
    SCOPED_TRACE(alwaysVisible);
    Gate gate;
    gate.freeze->AlwaysVisible = alwaysVisible;
    gate.shackle->color.a = 0.5f;
    gate.field.Step();
    gate.Latch(!alwaysVisible ? false : true);
    auto* dog = gate.Dog({2, 0.8f});
    gate.field.Step();
    gate.RunFor(0.5f);
    EXPECT_FALSE(gate.frozen()) << "freed either way";
    gate.Move(dog, {-10, -10});
    EXPECT_TRUE(gate.frozen());
    gate.RunFor(1.5f);
    EXPECT_FLOAT_EQ(gate.alpha(), 0.5f);
  }
}

// The level manager seals every gate at the win.
TEST(GatesAtTheWin, TheManagerSealsEveryLocker) {
  Gate gate(true);
  Level level;
  gate.field.Manager(&level, false);
  gate.field.Step();  // the latch reports: the locker is the only mission, so the level is won
  EXPECT_TRUE(gate.field.win->activeSelf());
  EXPECT_FLOAT_EQ(gate.leaf->mass(), 100);
  gate.RunFor(0.6f);
  EXPECT_EQ(gate.leaf->bodyType(), host::Body2D::Type::Static);
}

TEST(CheckIndicator, FollowsTheIndicatorsPlaceInTheScene) {
  for (bool shown : {true, false}) {
    Field field;
    auto* holder = field.Make("Holder");
    auto* indicator = field.host.scene().CreateObject("Lock", holder);
    holder->SetActive(shown);
    auto* mark = field.Make("Mark")->AddComponent<CheckIndicator>();
    mark->LockIndicator = indicator;
    field.Step();
    EXPECT_EQ(mark->object().activeSelf(), shown);
  }
}

}  // namespace
}  // namespace game::test
