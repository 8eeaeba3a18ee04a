/*
 * Runs components that switch, parent or animate other objects, and checks both the result and the
 * moment it comes. Some act within the call to Activate; others need the field stepped, for their
 * start, for trigger contacts or for the waits between objects. For a contact, the body is first
 * stepped outside the area and then moved in, so that the entry falls in a known step.
 */
#include <gtest/gtest.h>

#include "game/mechanisms/activate_set_anim_trigger.h"
#include "game/mechanisms/change_active.h"
#include "game/mechanisms/deactivate_on_enable.h"
#include "game/mechanisms/parent_on_enter.h"
#include "game/mechanisms/set_active_on_start.h"
#include "game/mechanisms/set_active_on_trigger_enter.h"
#include "game/mechanisms/set_objecdt_active.h"
#include "game/support/field.h"

namespace game::test {
namespace {

struct EffectsTest : ::testing::Test {
  std::vector<host::Ref<host::SceneObject>> Objects(int n, bool active) {
    std::vector<host::Ref<host::SceneObject>> out;
    for (int i = 0; i < n; ++i) {
      auto* o = field.Make("Item " + std::to_string(i));
      o->SetActive(active);
      out.push_back(o);
    }
    return out;
  }
  // Reads each object's own flag, so an inactive parent does not lower the count. The references
  // must all be live.
  static int CountActive(const std::vector<host::Ref<host::SceneObject>>& list) {
    int n = 0;
    for (auto& o : list) n += o->activeSelf();
    return n;
  }
  host::SceneObject* Trigger(const std::string& name, host::Vec2 at, host::Vec2 size) {
    auto* o = field.Make(name, at);
    auto* box = o->AddComponent<host::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    return o;
  }
  Field field;
};

TEST_F(EffectsTest, SetActiveOnStartWithNoWaitSwitchesOneObjectPerFrame) {
  auto items = Objects(3, false);
  auto* starter = field.Make("Starter")->AddComponent<SetActiveOnStart>();
  starter->ObjectsToActivate = items;
  // The first step switches nothing and each later one switches one object: 0, 1, 2 and 3 are
  // active after frames 1 to 4.
  for (int frame = 1; frame <= 4; ++frame) {
    field.Step();
    EXPECT_EQ(CountActive(items), std::min(frame - 1, 3)) << "frame " << frame;
  }
}

TEST_F(EffectsTest, ATriggerContactSwitchesObjectsInTurnAndCallsBackAtOnceButActivateDoesNotCallBack) {
  auto items = Objects(3, true);
  auto* area = Trigger("Step", {0, 0}, {1, 1})->AddComponent<SetActiveOnTriggerEnter>();
  area->ObjectsToSetActive = items;
  int called = 0;
  area->onActivate.Add([&] { ++called; });
  auto* dog = field.Dog({5, 0});
  dog->object().name = "player";
  field.Step();
  dog->object().transform().SetPosition({0, 0, 0});
  field.Step();  // the contact begins in this step
  EXPECT_EQ(called, 1);
  // Switched 0.5, 1 and 1.5 s after the contact, each wait ending at a frame (of 0.02 s).
  for (auto [frames, active] : {std::pair{23, 3}, {4, 2}, {21, 2}, {5, 1}, {20, 1}, {6, 0}}) {
    // Counted from the contact, the checks fall at 23, 27, 48, 53, 73 and 79 frames, or 0.46,
    // 0.54, 0.96, 1.06, 1.46 and 1.58 s: one just before and one just after each switch.
    field.Step(frames);
    EXPECT_EQ(CountActive(items), active);
  }
  for (auto& o : items) o->SetActive(true);
  area->Activate();
  EXPECT_EQ(called, 1);
  // 80 frames are 1.6 s, past the last switch at 1.5 s.
  field.Step(80);
  EXPECT_EQ(CountActive(items), 0);
}

TEST_F(EffectsTest, EnteringTwiceRunsTwoSequencesAndTwoCallbacks) {
  auto items = Objects(2, true);
  auto* area = Trigger("Step", {0, 0}, {1, 1})->AddComponent<SetActiveOnTriggerEnter>();
  area->ObjectsToSetActive = items;
  area->timer = 1;
  int called = 0;
  area->onActivate.Add([&] { ++called; });
  auto* dog = field.Dog({5, 0});
  dog->object().name = "player";
  field.Step();
  // In, out and in again: the body must leave for the second arrival to count as a new entry.
  for (float x : {0.0f, 5.0f, 0.0f}) {
    dog->object().transform().SetPosition({x, 0, 0});
    field.Step(10);
  }
  EXPECT_EQ(called, 2);
  field.Step(35);  // 1 s after the second entry: both runs have switched the first object
  EXPECT_EQ(CountActive(items), 1);
}

TEST_F(EffectsTest, ChangeActiveTogglesAndShowsATargetHiddenByItsParent) {
  auto* target = field.Make("Target");
  auto* toggle = field.Make("Toggle")->AddComponent<ChangeActive>();
  toggle->TargetObject = target;
  toggle->Activate();
  EXPECT_FALSE(target->activeSelf());
  toggle->Activate();
  EXPECT_TRUE(target->activeSelf());

  auto* parent = field.Make("Parent");
  target->transform().SetParent(&parent->transform());
  parent->SetActive(false);
  target->SetActive(false);
  // The target's own flag turns on although the inactive parent still keeps it out of the
  // hierarchy.
  toggle->Activate();
  EXPECT_TRUE(target->activeSelf());
  EXPECT_FALSE(target->activeInHierarchy());
}

TEST_F(EffectsTest, SetObjecdtActiveAndDeactivateOnEnableGiveTheirFlags) {
  auto* target = field.Make("Target");
  auto* set = field.Make("Set")->AddComponent<SetObjecdtActive>();
  set->TargetObject = target;
  // IsActive starts false, so the first Activate hides the target.
  set->Activate();
  EXPECT_FALSE(target->activeSelf());
  set->IsActive = true;
  set->Activate();
  EXPECT_TRUE(target->activeSelf());

  auto hidden = Objects(2, true);
  auto* holder = field.host.scene().CreateObject("Holder", nullptr, false);
  // Inactive before it gets the component and before it enters the scene, so neither counts as
  // enabling; SetActive(true) below is the first.
  holder->SetActive(false);
  holder->AddComponent<DeactivateOnEnable>()->DeactivateObjects = hidden;
  field.host.scene().BringIn(*holder);
  EXPECT_EQ(CountActive(hidden), 2);
  holder->SetActive(true);
  EXPECT_EQ(CountActive(hidden), 0);
}

TEST_F(EffectsTest, AnAnimTriggerFiresOnlyOnceStarted) {
  auto* o = field.Make("Lift");
  auto* anim = o->AddComponent<host::Animator>();
  auto* fire = o->AddComponent<ActivateSetAnimTrigger>();
  fire->anim_trigger = "Up";
  // No step has run yet, so the component has not started and the call leaves the trigger unset.
  fire->Activate();
  EXPECT_FALSE(anim->IsTriggerSet("Up"));
  field.Step();
  fire->Activate();
  EXPECT_TRUE(anim->IsTriggerSet("Up"));
}

TEST_F(EffectsTest, BodiesRideThePlatformSensorsDoNotAndRidersLeaveToTheTop) {
  auto* platform = field.Make("Raft", {0, 0});
  auto* deck = Trigger("Deck", {0, 0}, {3, 3});
  deck->transform().SetParent(&platform->transform());
  deck->AddComponent<ParentOnEnter>();
  auto* pen = field.Make("Old parent");
  // A sheep body far away whose neighbour sensor reaches the deck.
  auto* far = field.Sheep({4, 0});
  auto* sensor = far->object().AddComponent<host::CircleCollider2D>();
  // From x = 4 a radius of 3 reaches x = 1, inside the deck's edge at 1.5, while the body's centre
  // stays 2.5 outside it.
  sensor->SetRadius(3);
  sensor->SetTrigger(true);
  auto* rider = field.Sheep({6, 6});
  rider->object().transform().SetParent(&pen->transform());
  field.Step(2);
  EXPECT_EQ(far->object().parentObject(), nullptr);
  rider->transform().SetPosition({0.5f, 0, 0});
  field.Step(2);
  // The rider hangs under the deck's parent, not the deck itself.
  ASSERT_EQ(rider->object().parentObject(), platform);
  host::Vec3 before = rider->transform().position();
  platform->transform().SetPosition({1, 0, 0});
  EXPECT_NEAR(rider->transform().position().x, before.x + 1, 1e-4);
  rider->transform().SetPosition({-8, 0, 0});
  field.Step(2);
  // Leaving gives the rider no parent rather than the old one, and its place in the world is kept:
  // under the raft at x = 1 it was at local -9, which must not become its position.
  EXPECT_EQ(rider->object().parentObject(), nullptr);
  EXPECT_NEAR(rider->transform().position().x, -8, 0.2);
}

}  // namespace
}  // namespace game::test
