// Moving scenery stepped the way it runs: a crossing's smooth approach to its stops, a gate
// sliding between two poses, a tractor easing its path speed around obstacles, and the
// per-frame props (wheels, spinners, bobbing decorations, objects held on a 3D surface).
#include <gtest/gtest.h>

#include <cmath>

#include "game/mechanisms/button_gates_controller.h"
#include "game/mechanisms/crossing.h"
#include "game/mechanisms/move_to_destination.h"
#include "game/mechanisms/on_top_of_surface.h"
#include "game/mechanisms/rotator.h"
#include "game/mechanisms/shaker.h"
#include "game/mechanisms/smooth_damp.h"
#include "game/mechanisms/stop_tractor_logics.h"
#include "game/mechanisms/wheel_controller.h"
#include "game/support/field.h"
#include "host/motion/path.h"
#include "host/motion/path_follower.h"
#include "host/physics3d/box_collider3d.h"
#include "host/physics3d/physics3d_world.h"

namespace game::test {
namespace {

using host::Vec2;
using host::Vec3;

// The smooth-damp step written out once more, in doubles, straight from the design notes.
struct HandStep {
  double cx, cy, gx, gy, vx, vy;
  void Step(double T, double S, double dt) {
    T = std::max(0.0001, T);
    double w = 2 / T, x = w * dt, k = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    double chx = cx - gx, chy = cy - gy, len = std::sqrt(chx * chx + chy * chy), cap = S * T;
    if (len > cap) chx *= cap / len, chy *= cap / len;
    double g2x = cx - chx, g2y = cy - chy;
    double tx = (vx + w * chx) * dt, ty = (vy + w * chy) * dt;
    vx = (vx - w * tx) * k, vy = (vy - w * ty) * k;
    double ox = g2x + (chx + tx) * k, oy = g2y + (chy + ty) * k;
    if ((gx - cx) * (ox - gx) + (gy - cy) * (oy - gy) > 0) ox = gx, oy = gy, vx = vy = 0;
    cx = ox, cy = oy;
  }
};

TEST(SmoothDampStep, MatchesTheFormulaStepByStep) {
  struct Case {
    Vec2 from, to, velocity;
    float smoothTime, maxSpeed, dt;
    int steps;
  };
  const Case cases[] = {
      {{0, 0}, {10, 0}, {0, 0}, 3, 4, 0.02f, 40},     // the crossing's defaults; speed capped at 12 away
      {{0, 0}, {1, 2}, {0, 0}, 0.5f, 100, 0.02f, 40},  // short and fast: no cap
      {{2, 1}, {-3, 4}, {5, -5}, 1, 4, 0.05f, 40},     // starting with a velocity
      {{0, 0}, {0.01f, 0}, {3, 0}, 0, 4, 0.02f, 3},    // T of 0 clamps; overshoot lands on the goal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to (" << c.to.x << ", " << c.to.y << ") T " << c.smoothTime);
    HandStep hand{c.from.x, c.from.y, c.to.x, c.to.y, c.velocity.x, c.velocity.y};
    Vec2 at = c.from, v = c.velocity;
    for (int i = 0; i < c.steps; ++i) {
      hand.Step(c.smoothTime, c.maxSpeed, c.dt);
      at = SmoothDampStep(at, c.to, v, c.smoothTime, c.maxSpeed, c.dt);
      ASSERT_NEAR(at.x, hand.cx, 1e-4) << "step " << i;
      ASSERT_NEAR(at.y, hand.cy, 1e-4) << "step " << i;
      ASSERT_NEAR(v.x, hand.vx, 1e-4) << "step " << i;
      ASSERT_NEAR(v.y, hand.vy, 1e-4) << "step " << i;
    }
  }
}

TEST(SmoothDampStep, NeverPassesTheGoal) {
  Vec2 at{0, 0}, v{50, 0};
  at = SmoothDampStep(at, {0.1f, 0}, v, 1, 4, 0.02f);
  EXPECT_EQ(at, (Vec2{0.1f, 0}));
  EXPECT_EQ(v, (Vec2{0, 0}));
}

struct SceneryTest : ::testing::Test {
  // A crossing at the origin with stops at the given places.
  Crossing* MakeCrossing(std::vector<Vec3> stops) {
    crossingObject = field.Make("Raft");
    auto* c = crossingObject->AddComponent<Crossing>();
    for (std::size_t i = 0; i < stops.size(); ++i) {
      auto* s = field.Make("Stop " + std::to_string(i));
      s->transform().SetPosition(stops[i]);
      c->allDestinationPoints.push_back(s);
    }
    return c;
  }
  Vec3 Pos(host::SceneObject* o) const { return o->transform().position(); }
  Field field;
  host::SceneObject* crossingObject = nullptr;
};

TEST_F(SceneryTest, ACrossingVisitsItsStopsInTurnAndRestsShortOfEach) {
  Crossing* c = MakeCrossing({{0, 0, 0}, {8, 0, 0}, {8, 6, 0}});
  field.Step();
  for (int expected : {1, 2, 0, 1}) {
    c->Activate();
    EXPECT_EQ(c->currentIndex(), expected);
    field.Step(20 * 50);
    EXPECT_FALSE(c->moving());
    Vec3 stop = Pos(c->allDestinationPoints[static_cast<std::size_t>(expected)].get());
    float gap = host::Distance(Pos(crossingObject), stop);
    EXPECT_LT(gap, c->stopWhendDistanceBelow);
    EXPECT_GT(gap, 0.5f);  // it stops as soon as it is inside the radius, not on the stop
  }
}

TEST_F(SceneryTest, ACrossingWithOneStopGoesThereEveryTime) {
  Crossing* c = MakeCrossing({{5, 0, 0}});
  for (int i = 0; i < 3; ++i) {
    c->Activate();
    EXPECT_EQ(c->currentIndex(), 0);
  }
  field.Step(20 * 50);
  EXPECT_LT(host::Distance(Pos(crossingObject), {5, 0, 0}), 1);
}

TEST_F(SceneryTest, ACrossingWhoseStopLiesAtAnotherDepthNeverEnds) {
  Crossing* c = MakeCrossing({{0, 0, 0}, {6, 0, 3}});
  c->Activate();
  field.Step(60 * 50);
  EXPECT_TRUE(c->moving());
  EXPECT_NEAR(Pos(crossingObject).x, 6, 1e-3f);  // on the stop in the plane...
  EXPECT_EQ(Pos(crossingObject).z, 0);           // ...but never at its depth
}

TEST_F(SceneryTest, ASecondQuickActivationAimsAtTheNextStopAndKeepsTheVelocity) {
  Crossing* c = MakeCrossing({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  c->Activate();
  field.Step(25);
  Vec2 v = c->vel();
  Vec2 at = Pos(crossingObject).xy();
  ASSERT_GT(v.x, 1);

  c->Activate();  // the first step of the new move runs at once
  EXPECT_EQ(c->currentIndex(), 2);
  Vec2 expected = SmoothDampStep(at, {0, 10}, v, c->smoothingSpeed, c->Speed, 0.02f);
  EXPECT_NEAR(Pos(crossingObject).x, expected.x, 1e-5f);
  EXPECT_NEAR(Pos(crossingObject).y, expected.y, 1e-5f);
  EXPECT_GT(Pos(crossingObject).x, at.x);  // still drifting east, carried by the old velocity
}

TEST_F(SceneryTest, ACrossingWithoutStopsLogsOnceAndStaysPut) {
  Crossing* c = MakeCrossing({});
  host::Log::Clear();
  c->Activate();
  c->Activate();
  field.Step(5);
  int lines = 0;
  for (const std::string& l : host::Log::Lines()) lines += l.find("allDestinationPoints") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(host::Log::Contains("'Raft'"));
  EXPECT_EQ(Pos(crossingObject), (Vec3{0, 0, 0}));
}

struct SlidingGateTest : SceneryTest {
  SlidingGateTest() {
    gate = field.Make("Gate", {0, 0});
    end = field.Make("Gate open", {4, 0});
    end->transform().SetEulerAngles({0, 0, 90});
    controller = gate->AddComponent<ButtonGatesController>();
    controller->endTransform = end;
    field.Step();
  }
  // Frames until the gate stops moving (at most `limit`).
  int Settle(int limit = 400) {
    int n = 0;
    Vec3 last = Pos(gate);
    for (; n < limit; ++n) {
      field.Step();
      if (Pos(gate) == last && n > 0) break;
      last = Pos(gate);
    }
    return n;
  }
  host::SceneObject *gate = nullptr, *end = nullptr;
  ButtonGatesController* controller = nullptr;
};

TEST_F(SlidingGateTest, EnablingRemembersTheRestingPoseAndActivationsAlternate) {
  host::SceneObject* origin = field.host.scene().Find("origin forGate");
  ASSERT_TRUE(origin);
  EXPECT_EQ(controller->startTransform.get(), origin);
  EXPECT_EQ(origin->transform().parent(), nullptr);

  controller->Activate();
  EXPECT_EQ(controller->currentTransformTarget(), end);
  field.Step();  // one frame closes a tenth of the gap (0.02 × 5)
  EXPECT_NEAR(Pos(gate).x, 0.4f + 0.36f, 1e-4f);  // the routine's first pass ran inside Activate
  Settle();
  float gap = host::Distance(Pos(gate), Pos(end));
  EXPECT_LE(gap, 0.1f);
  EXPECT_GT(gap, 0.0f);  // no final snap
  EXPECT_LE(host::AngleBetween(gate->transform().rotation(), end->transform().rotation()), 1.0f);

  controller->Activate();
  EXPECT_EQ(controller->currentTransformTarget(), origin);
  Settle();
  EXPECT_LE(host::Distance(Pos(gate), {0, 0, 0}), 0.1f);
}

TEST_F(SlidingGateTest, AnActivationWhileDisabledMovesNothingButStillFlips) {
  controller->SetEnabled(false);
  controller->Activate();  // would have opened
  EXPECT_FALSE(controller->isOpen());
  field.Step(100);
  EXPECT_EQ(Pos(gate), (Vec3{0, 0, 0}));

  controller->SetEnabled(true);
  controller->Activate();  // goes to the other pose: the resting one, so still nothing to do
  EXPECT_EQ(controller->currentTransformTarget(), controller->startTransform.get());
  field.Step(100);
  EXPECT_EQ(Pos(gate), (Vec3{0, 0, 0}));
  controller->Activate();
  Settle();
  EXPECT_LE(host::Distance(Pos(gate), Pos(end)), 0.1f);
}

struct TractorTest : SceneryTest {
  static constexpr int kObstacles = 3;
  TractorTest() {
    auto* track = field.Make("Track")->AddComponent<host::Path>();
    track->points = {{-50, 0, 0}, {50, 0, 0}};
    tractorObject = field.Make("Tractor", {-50, 0});
    tractorObject->AddComponent<host::Body2D>()->SetBodyType(host::Body2D::Type::Kinematic);
    tractorObject->AddComponent<host::BoxCollider2D>()->SetSize({2, 1});
    follower = tractorObject->AddComponent<host::PathFollower>();
    follower->path = track;
    follower->facePath = false;
    checker = field.Make("Checker", {0, 0});
    checker->transform().SetParent(&tractorObject->transform());
    checker->transform().SetLocalPosition({2, 0, 0});
    logic = tractorObject->AddComponent<StopTractorLogics>();
    logic->MaxSpeed = 4;
    logic->obstacle.value = 1u << kObstacles;
    logic->LayerChecker = checker;
    logic->tractor = follower;
  }
  host::SceneObject* Obstacle(Vec2 at) {
    auto* o = field.Make("Sheep", at);
    o->layer = kObstacles;
    o->AddComponent<host::CircleCollider2D>()->SetRadius(0.2f);
    return o;
  }
  host::SceneObject *tractorObject = nullptr, *checker = nullptr;
  host::PathFollower* follower = nullptr;
  StopTractorLogics* logic = nullptr;
};

TEST_F(TractorTest, ItStopsForAnObstacleAndPicksUpSpeedWhenItGoes) {
  field.Step(200);
  EXPECT_NEAR(follower->speed, 4, 1e-3f);
  Vec3 at = Pos(checker);
  host::SceneObject* sheep = Obstacle({at.x + 1.9f, 0.2f});  // inside the 4 × 0.5 box, off centre
  field.Step(300);
  EXPECT_NEAR(follower->speed, 0, 1e-3f);
  EXPECT_EQ(logic->currentSpeed(), 0);
  Vec3 parked = Pos(tractorObject);
  field.Step(50);
  EXPECT_NEAR(Pos(tractorObject).x, parked.x, 1e-3f);

  field.host.scene().Destroy(*sheep);
  field.Step();
  for (int i = 0; i < 20; ++i) {
    float gap = 4 - follower->speed;
    field.Step();
    EXPECT_NEAR(4 - follower->speed, gap * (1 - 0.02f * 5), 1e-4f) << "step " << i;
  }
}

TEST_F(TractorTest, TheBlockingBoxKeepsItsWorldOrientation) {
  tractorObject->transform().SetEulerAngles({0, 0, 90});  // heading north: the checker is now above it
  field.Step();
  Vec3 at = Pos(checker);
  struct Case {
    Vec2 offset;
    bool blocks;
  };
  const Case cases[] = {{{1.8f, 0}, true}, {{-1.8f, 0.1f}, true}, {{0, 0.6f}, false}, {{0, -0.6f}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset (" << c.offset.x << ", " << c.offset.y << ")");
    follower->SetEnabled(false);  // hold the tractor still while the box is probed
    follower->speed = 4;
    host::SceneObject* o = Obstacle({at.x + c.offset.x, at.y + c.offset.y});
    field.Step();
    EXPECT_EQ(logic->currentSpeed(), c.blocks ? 0.0f : 4.0f);
    field.host.scene().Destroy(*o);
    field.Step();
  }
}

TEST_F(TractorTest, InsideARegionCheckerABlockedTractorBacksAway) {
  auto* region = field.Make("tractor region checker", {-40, 0});
  auto* box = region->AddComponent<host::BoxCollider2D>();
  box->SetSize({30, 4});
  box->SetTrigger(true);
  field.Step(100);
  EXPECT_EQ(logic->backwardsSpeed(), -2);
  Vec3 at = Pos(checker);
  Obstacle({at.x + 1, 0});
  // It backs off until the sheep drops out of its box, then creeps up again: it hovers short of it.
  float slowest = 0, furthestBack = at.x, furthestOn = -1e9f;
  for (int i = 0; i < 400; ++i) {
    field.Step();
    slowest = std::min(slowest, follower->speed);
    furthestBack = std::min(furthestBack, Pos(checker).x);
    furthestOn = std::max(furthestOn, Pos(checker).x);
  }
  EXPECT_LT(slowest, -0.5f);
  EXPECT_LT(furthestBack, at.x - 0.5f);
  EXPECT_LT(furthestOn, at.x + 1);  // the checker never reaches the sheep
}

TEST_F(SceneryTest, ADefaultShakerBobsOnlyOnYWithinItsAmplitude) {
  auto* o = field.Make("Buoy", {3, 2});
  auto* shaker = o->AddComponent<Shaker>();
  float low = 1e9f, high = -1e9f;
  int ticks = 0;
  Vec3 last = Pos(o);
  for (int f = 0; f < 240; ++f) {
    field.host.Frame(1.0f / 60);
    Vec3 p = Pos(o);
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.z, 0);
    low = std::min(low, p.y);
    high = std::max(high, p.y);
    ticks += !(p == last);
    last = p;
  }
  EXPECT_EQ(shaker->rest(), (Vec3{3, 2, 0}));
  EXPECT_GE(low, 2 - 0.8f - 1e-5f);
  EXPECT_LE(high, 2 + 0.8f + 1e-5f);
  EXPECT_LT(low, 2 - 0.79f);  // 120 ticks: almost two full cycles, both extremes reached
  EXPECT_GT(high, 2 + 0.79f);
  EXPECT_NEAR(ticks, 120, 2);  // every second frame at 60 frames a second

  ticks = 0;
  for (int f = 0; f < 30; ++f) {
    field.host.Frame(1.0f / 30);
    ticks += !(Pos(o) == last);
    last = Pos(o);
  }
  EXPECT_GE(ticks, 29);  // every frame below 50 frames a second
}

TEST_F(SceneryTest, WheelsAndRotatorsTurnAboutTheirOwnAxes) {
  auto* wheel = field.Make("Wheel");
  wheel->transform().SetEulerAngles({0, 0, 30});
  auto* w = wheel->AddComponent<WheelController>();
  w->rotateDirection = {0, 0, 10};
  w->rotateSpeed = 2;
  auto* prop = field.Make("Prop");
  prop->AddComponent<Rotator>()->speed = 45;
  field.Step(50);  // one second
  EXPECT_NEAR(wheel->transform().eulerAngles().z, 30, 1e-3f);  // not rotating yet
  w->isRotating = true;
  field.Step(50);
  EXPECT_NEAR(wheel->transform().eulerAngles().z, 50, 1e-2f);
  // One and a half seconds of 45 degrees a second about y.
  EXPECT_NEAR(prop->transform().eulerAngles().y, 90, 0.05f);
}

TEST_F(SceneryTest, MoveToDestinationPlacesItsObjectOnceAtTheStart) {
  auto* start = field.Make("Start", {4, 5});
  start->transform().SetEulerAngles({0, 0, 45});
  auto* moving = field.Make("Cart", {0, 0});
  auto* m = field.Make("Mover")->AddComponent<MoveToDestination>();
  m->MovingObject = moving;
  m->StartPosition = start;
  field.Step();
  EXPECT_EQ(Pos(moving), (Vec3{4, 5, 0}));
  EXPECT_NEAR(moving->transform().eulerAngles().z, 45, 1e-3f);
  start->transform().SetPosition({9, 9, 0});
  field.Step(5);
  EXPECT_EQ(Pos(moving), (Vec3{4, 5, 0}));
}

TEST_F(SceneryTest, OnTopOfSurfaceHoldsItsObjectWhereTheRayMeetsTheSurface) {
  field.host.AddSystem(std::make_unique<host::Physics3DWorld>(host::Physics3DSettings{}));
  auto* hill = field.Make("Hill", {0, 0});
  hill->transform().SetPosition({0, 0, 2});
  hill->AddComponent<host::BoxCollider3D>()->SetSize({10, 10, 2});  // its top face at z = 1
  auto* probe = field.Make("Probe", {1, 1});
  auto* held = field.Make("Lantern", {7, 7});
  auto* s = probe->AddComponent<OnTopOfSurface>();
  s->RayDirection = {0, 0, 3};  // from z = -3, looking into the ground
  s->Distance = 5;
  s->Correction = {0, 0, -0.25f};
  s->ControlledObject = held;
  field.Step(2);
  EXPECT_NEAR(Pos(held).x, 1, 1e-3f);
  EXPECT_NEAR(Pos(held).y, 1, 1e-3f);
  EXPECT_NEAR(Pos(held).z, 0.75f, 1e-3f);

  s->OnlyZ = true;
  held->transform().SetPosition({3, -2, 0});
  field.Step();
  EXPECT_NEAR(Pos(held).x, 3, 1e-3f);
  EXPECT_NEAR(Pos(held).y, -2, 1e-3f);
  EXPECT_NEAR(Pos(held).z, 0.75f, 1e-3f);

  probe->transform().SetPosition({40, 40, 0});  // off the hill: the ray finds nothing
  field.Step();
  EXPECT_NEAR(Pos(held).z, 0.75f, 1e-3f);
}

}  // namespace
}  // namespace game::test
