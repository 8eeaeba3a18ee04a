/*
 * Drives activators and signals through a stepped field and counts what reaches the far end. An
 * activator passes its activation to the mechanisms an ActivatorBinder lists for it; a chain is an
 * activator that first compares the signals from its SignalBinder with its Conditions. Most tests
 * therefore build the objects, wire them, run a step so that the binders can act, and then cause
 * the event and read a Counter. A step is 0.02 s, so the step counts below stand for times.
 */
#include <gtest/gtest.h>

#include "game/mechanisms/activator_binder.h"
#include "game/mechanisms/button_activator.h"
#include "game/mechanisms/chain_checker.h"
#include "game/mechanisms/delay_signal_sender.h"
#include "game/mechanisms/keyboard_key_activator.h"
#include "game/mechanisms/mechanism_debug_print.h"
#include "game/mechanisms/object_in_area_signal.h"
#include "game/mechanisms/on_region_activator.h"
#include "game/mechanisms/on_region3d_activator.h"
#include "game/mechanisms/on_region_activator_with_name.h"
#include "game/mechanisms/signal_binder.h"
#include "game/mechanisms/simple_debug_signal.h"
#include "game/support/field.h"
#include "host/content/instantiate.h"
#include "host/input/input.h"
#include "host/input/input_system.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/box_collider3d.h"
#include "host/physics3d/physics3d_world.h"
#include "host/physics3d/sphere_collider3d.h"

namespace game::test {
namespace {

// A mechanism that counts its activations.
class Counter : public host::Component, public IActivatable {
  HOST_COMPONENT(Counter)
 public:
  int count = 0;
  void Activate() override { ++count; }
};

// The fixture's helpers only build and wire; none of them steps the field. A test calls
// field.Step() itself once the wiring is complete, and sets fields such as cooldown or objName
// before that.
struct MechanismsTest : ::testing::Test {
  // A mechanism object and a binder that gives it to `activator`.
  Counter* Wire(Activators* activator) {
    // A second call makes another Target and Binder with the same names. That does no harm, since
    // the lists are filled from pointers and not by looking names up.
    auto* target = field.Make("Target");
    auto* counter = target->AddComponent<Counter>();
    auto* binder = field.Make("Binder")->AddComponent<ActivatorBinder>();
    binder->MyActivators = {activator};
    binder->Mechanisms = {target};
    return counter;
  }
  // A trigger area at `at` carrying T.
  template <class T>
  T* Area(const std::string& name, host::Vec2 at, host::Vec2 size = {2, 2}) {
    auto* o = field.Make(name, at);
    auto* box = o->AddComponent<host::BoxCollider2D>();
    box->SetSize(size);
    // As a trigger the box reports what overlaps it without pushing it away, so a body can be
    // placed right in the middle.
    box->SetTrigger(true);
    return o->AddComponent<T>();
  }
  // A kinematic body that the test moves.
  host::SceneObject* Mover(const std::string& name, host::Vec2 at, const std::string& tag = "Untagged") {
    auto* o = field.Make(name, at, tag);
    // Kinematic bodies are not moved by gravity or by contacts, so a mover stays exactly where
    // MoveTo puts it.
    o->AddComponent<host::Body2D>()->SetBodyType(host::Body2D::Type::Kinematic);
    o->AddComponent<host::CircleCollider2D>()->SetRadius(0.3f);
    return o;
  }
  // The object jumps to the new place without crossing what lies between. Contacts are found when
  // the physics steps, so each move is followed by field.Step before anything is asserted.
  void MoveTo(host::SceneObject* o, host::Vec2 at) { o->transform().SetPosition({at.x, at.y, 0}); }
  Field field;
};

TEST_F(MechanismsTest, AChainOfADelayAndAnAreaSignalPassesInsideThePulseWhileTheObjectIsAway) {
  auto* sender = field.Make("Sender")->AddComponent<DelaySignalSender>();
  sender->delayTime = 1;
  auto* area = Area<ObjectInAreaSignal>("Pen", {10, 0});
  area->objName = "Raft";
  auto* raft = Mover("Raft", {0, 0});
  auto* chain = field.Make("Chain")->AddComponent<ChainChecker>();
  // Conditions pair with Signals by index: the delay's pulse must be on and the area must be empty
  // of the raft.
  chain->Conditions = {true, false};
  auto* signals = field.Make("Signals")->AddComponent<SignalBinder>();
  signals->Mychain = chain;
  // The order matters: swapped, the chain would ask for the raft inside the pen and no pulse.
  signals->Signals = {&sender->object(), &area->object()};
  Counter* fired = Wire(chain);
  field.Step();

  chain->Activate();  // no pulse yet
  EXPECT_EQ(fired->count, 0);
  // The pulse is on as soon as Activate returns; the chain passes right after it with no step
  // between.
  sender->Activate();
  chain->Activate();
  EXPECT_EQ(fired->count, 1);
  field.Step(30);  // 0.6 s: a second activation restarts the pulse
  sender->Activate();
  field.Step(40);  // 0.8 s after it, 1.4 s after the first
  chain->Activate();
  EXPECT_EQ(fired->count, 2);
  // From here the pulse is 40 steps old, and 42 after the next two, or 0.84 s of its 1 s. It is
  // still on, so the refusal that follows can come only from the raft.
  MoveTo(raft, {10, 0});
  field.Step(2);
  EXPECT_TRUE(area->CheckSignal());
  chain->Activate();  // the raft is in the area
  EXPECT_EQ(fired->count, 2);
  MoveTo(raft, {0, 0});
  field.Step(2);
  EXPECT_FALSE(area->CheckSignal());
  chain->Activate();
  EXPECT_EQ(fired->count, 3);
  // 40 + 2 + 2 + 30 = 74 steps, or 1.48 s since the restart, while the raft is still away: now the
  // pulse is the condition that fails.
  field.Step(30);  // past the pulse
  chain->Activate();
  EXPECT_EQ(fired->count, 3);
}

TEST_F(MechanismsTest, AChainWithAnEmptySignalsListPassesEveryTime) {
  auto* chain = field.Make("Chain")->AddComponent<ChainChecker>();
  // The binder is needed even with nothing to list: a chain that no SignalBinder serves fails its
  // check, while one served with an empty list has nothing to mismatch.
  field.Make("Signals")->AddComponent<SignalBinder>()->Mychain = chain;
  Counter* fired = Wire(chain);
  field.Step();
  for (int i = 0; i < 3; ++i) chain->Activate();
  EXPECT_EQ(fired->count, 3);
}

TEST_F(MechanismsTest, ChainsAskSignalsInOrderAndStopAtTheFirstMismatch) {
  auto* first = field.Make("A")->AddComponent<SimpleDebugSignal>();
  auto* second = field.Make("B")->AddComponent<SimpleDebugSignal>();
  auto* chain = field.Make("Chain")->AddComponent<ChainChecker>();
  chain->Conditions = {true, false};
  auto* binder = field.Make("Signals")->AddComponent<SignalBinder>();
  binder->Mychain = chain;
  binder->Signals = {&first->object(), &second->object()};
  field.Step();
  // With Conditions of true and false, just one of the four combinations passes. The second row
  // matches on the first signal and fails on the second; the last two already fail on the first.
  struct Case {
    bool a, b, passes;
  } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
  for (auto c : cases) {
    // No step follows the change, so the check has to read the signals at the moment it is called
    // and not a value kept from an earlier frame.
    first->MySignal = c.a;
    second->MySignal = c.b;
    EXPECT_EQ(chain->CheckAllSignals(), c.passes) << c.a << c.b;
  }
}

TEST_F(MechanismsTest, ACopyOfAChainKeepsItsConditions) {
  auto* chain = field.Make("Chain")->AddComponent<ChainChecker>();
  chain->Conditions = {true, false, true};
  // This flag is declared for activators in general, so the copy is tested on a field of the
  // chain's own and on one it shares with plain activators.
  chain->WorkAfterWin = true;
  host::SceneObject* copy = host::Instantiate(chain->object());
  ASSERT_TRUE(copy);
  auto* copied = copy->GetComponent<ChainChecker>();
  EXPECT_EQ(copied->Conditions, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(copied->WorkAfterWin);
}

TEST_F(MechanismsTest, ANamedObjectCrossingARegionFiresOnEnteringAndOnLeaving) {
  auto* named = Area<OnRegionActivatorWithName>("Gate region", {5, 0});
  named->activatorName = "Raft";
  auto* any = Area<OnRegionActivator>("Any region", {5, 0});
  Counter* namedFired = Wire(named);
  Counter* anyFired = Wire(any);
  auto* raft = Mover("Raft", {0, 0});
  auto* other = Mover("Sheep", {0, 3});
  field.Step();
  // The region reaches from x = 4 to 6, so the first pass puts both bodies inside and the second
  // takes both out. The sheep rides 0.5 higher, still within the region, and must leave the named
  // count alone.
  for (float x : {5.0f, 10.0f}) {
    MoveTo(raft, {x, 0});
    MoveTo(other, {x, 0.5f});
    field.Step(2);
  }
  EXPECT_EQ(namedFired->count, 2);
  EXPECT_EQ(anyFired->count, 4);  // the raft and the sheep, each in and out
}

TEST_F(MechanismsTest, AThreeDRegionFiresWhenItsNamedObjectEntersAndNotWhenItLeaves) {
  // The field is given a 3D world here, before the cave and its collider are made, because the
  // regions in the other tests need just the 2D one.
  field.host.AddSystem(std::make_unique<host::Physics3DWorld>(host::Physics3DSettings{}));
  auto* cave = field.Make("Cave");
  auto* box = cave->AddComponent<host::BoxCollider3D>();
  box->SetSize({2, 2, 2});
  box->SetTrigger(true);
  auto* region = cave->AddComponent<OnRegion3DActivator>();
  region->ActivatorName = "Bone";
  Counter* fired = Wire(region);
  auto thrown = [&](const std::string& name) {
    auto* o = field.Make(name, {6, 0});
    auto* body = o->AddComponent<host::Body3D>();
    body->SetKinematic(true);
    o->AddComponent<host::SphereCollider3D>()->SetRadius(0.2f);
    return o;
  };
  auto* bone = thrown("Bone");
  auto* stick = thrown("Stick");
  field.Step();
  // At x = 0 both spheres are inside the box and at 6 both are out again. Four crossings give one
  // activation: the stick has the wrong name, and the bone's way out does not count.
  for (float x : {0.0f, 6.0f}) {
    bone->transform().SetPosition({x, 0, 0});
    stick->transform().SetPosition({x, 0.3f, 0});
    field.Step(2);
  }
  EXPECT_EQ(fired->count, 1);
}

TEST_F(MechanismsTest, AnyContactMakesAButtonUnpressableForItsCooldownButOnlyAButtonTagPresses) {
  auto* button = Area<ButtonActivator>("Button", {0, 0}, {1, 1});
  button->cooldown = 1;
  Counter* fired = Wire(button);
  auto* sheep = Mover("Sheep", {5, 0}, "sheep");
  // The tag is what presses, not the name. The sheep's tag differs, yet its touch still starts the
  // cooldown that holds the crate off.
  auto* crate = Mover("Crate", {5, 3}, "button");
  field.Step();
  MoveTo(sheep, {0, 0});
  field.Step(2);
  EXPECT_EQ(fired->count, 0);
  MoveTo(sheep, {5, 0});
  MoveTo(crate, {0, 0});
  field.Step(20);  // 0.4 s after the sheep: still cooling down
  EXPECT_EQ(fired->count, 0);
  field.Step(40);  // the collider is back while the crate still stands on it: a new contact
  EXPECT_EQ(fired->count, 1);
  // 52 steps are 1.04 s, just over one cooldown: enough for a second press and too short for a
  // third.
  field.Step(52);  // a presser that stays fires once per cooldown
  EXPECT_EQ(fired->count, 2);
}

TEST_F(MechanismsTest, SpaceFiresOnReleaseOnlyAndOncePerRelease) {
  field.host.AddSystem(std::make_unique<host::InputSystem>(field.host));
  auto* keys = field.Make("Keys")->AddComponent<KeyboardKeyActivator>();
  Counter* fired = Wire(keys);
  field.Step();
  host::Input::InjectKey(host::Key::Space, true);
  field.Step(10);
  EXPECT_EQ(fired->count, 0);
  // Ten steps with the key held gave nothing; the release gives one activation, and the further
  // steps with the key up add none.
  host::Input::InjectKey(host::Key::Space, false);
  field.Step(3);
  EXPECT_EQ(fired->count, 1);
  host::Input::InjectKey(host::Key::Space, true);
  // This step gives the press a frame of its own before the key goes up again.
  field.Step();
  host::Input::InjectKey(host::Key::Space, false);
  field.Step();
  EXPECT_EQ(fired->count, 2);
}

TEST_F(MechanismsTest, AfterTheWinOnlyActivatorsThatWorkAfterWinFire) {
  auto* mission = field.Make("Mission")->AddComponent<SheepsInsideCorral>();
  mission->goalCount = 1;
  Level level;
  field.Manager(&level);
  auto* keeps = field.Make("Keeps")->AddComponent<Activators>();
  keeps->WorkAfterWin = true;
  auto* stops = field.Make("Stops")->AddComponent<Activators>();
  auto* chain = field.Make("Chain")->AddComponent<ChainChecker>();
  field.Make("Signals")->AddComponent<SignalBinder>()->Mychain = chain;
  Counter* kept = Wire(keeps);
  Counter* stopped = Wire(stops);
  Counter* chained = Wire(chain);
  field.Step();
  mission->current = 1;
  mission->CheckAcomplish();  // the win
  // The checks below mean nothing unless the win has really happened, so the test ends here if the
  // win object is not showing.
  ASSERT_TRUE(field.win->activeSelf());
  keeps->ActivateMechanisms();
  stops->ActivateMechanisms();
  chain->Activate();  // its (empty) signals still match
  EXPECT_EQ(kept->count, 1);
  EXPECT_EQ(stopped->count, 0);
  EXPECT_EQ(chained->count, 0);
  // The refused activation leaves the optional list unset, although a binder names this activator
  // and a step has run.
  EXPECT_FALSE(stops->MyMechanisms.has_value());
}

TEST_F(MechanismsTest, ChainsRunDepthFirstAndEachActivatorGetsItsOwnList) {
  auto* outer = field.Make("Outer")->AddComponent<Activators>();
  auto* chain = field.Make("Chain")->AddComponent<ChainChecker>();
  field.Make("Signals")->AddComponent<SignalBinder>()->Mychain = chain;
  auto* print = field.Make("Print")->AddComponent<MechanismDebugPrint>();
  auto* last = field.Make("Last")->AddComponent<Counter>();
  auto* inner = field.Make("Inner binder")->AddComponent<ActivatorBinder>();
  inner->MyActivators = {chain};
  inner->Mechanisms = {&print->object()};
  auto* binder = field.Make("Outer binder")->AddComponent<ActivatorBinder>();
  binder->MyActivators = {outer};
  binder->Mechanisms = {&chain->object(), &last->object()};
  field.Step();
  // Cleared after the step, so the text looked for below can come only from the activation.
  host::Log::Clear();
  // No step follows: the outer activator calls the chain, the chain passes on its empty signals
  // and calls the printer, and the counter is reached too, all within this one call.
  outer->ActivateMechanisms();
  EXPECT_TRUE(host::Log::Contains("SimpleActivation"));
  EXPECT_EQ(last->count, 1);
  // Both optionals must hold a list before the sizes are read through them.
  ASSERT_TRUE(chain->MyMechanisms && outer->MyMechanisms);
  EXPECT_EQ(chain->MyMechanisms->size(), 1u);
  EXPECT_EQ(outer->MyMechanisms->size(), 2u);
}

// Wiring the designer must avoid: one log line naming the object and field, and play goes on.
TEST_F(MechanismsTest, FaultyWiringIsLoggedOnceAndSkipped) {
  auto* activator = field.Make("Lever")->AddComponent<Activators>();
  auto* empty = field.Make("Rock");
  auto* counter = field.Make("Target")->AddComponent<Counter>();
  auto* binder = field.Make("Binder")->AddComponent<ActivatorBinder>();
  binder->MyActivators = {activator};
  // The rock stands first, so the counter is reached only if the bad slot is skipped and the rest
  // of the list still runs.
  binder->Mechanisms = {empty, &counter->object()};
  // Two ways for a chain to fail its check: this one has no SignalBinder at all, the next has one
  // signal but no entry in Conditions to compare it with.
  auto* unserved = field.Make("Lonely chain")->AddComponent<ChainChecker>();
  auto* shortChain = field.Make("Short chain")->AddComponent<ChainChecker>();
  auto* sig = field.Make("Sig")->AddComponent<SimpleDebugSignal>();
  auto* sb = field.Make("Signals")->AddComponent<SignalBinder>();
  sb->Mychain = shortChain;
  sb->Signals = {&sig->object()};
  field.Step();
  EXPECT_TRUE(host::Log::Contains("ActivatorBinder on 'Binder': Mechanisms/0: 'Rock' carries no mechanism"));
  activator->ActivateMechanisms();
  activator->ActivateMechanisms();
  EXPECT_EQ(counter->count, 2);
  EXPECT_FALSE(unserved->CheckAllSignals());
  EXPECT_FALSE(shortChain->CheckAllSignals());
  // Counts over the step and both activations, so a message repeated at each activation would show
  // up here.
  int lines = 0;
  for (auto& line : host::Log::Lines()) lines += line.find("'Rock'") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(host::Log::Contains("ChainChecker on 'Lonely chain': signals: no SignalBinder serves this chain"));
  EXPECT_TRUE(host::Log::Contains("ChainChecker on 'Short chain': Conditions: has 0 entries for 1 signals"));
}

}  // namespace
}  // namespace game::test
