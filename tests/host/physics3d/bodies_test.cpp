/*
 * Checks how rigid bodies move in the 3D world: impulses, drag, gravity, resting contact,
 * kinematic carrying and colliders spread over child objects. A typical test builds objects
 * through the fixture, advances the host in frames of 0.02 s and compares the body or its
 * transform with a value worked out by hand. Default gravity pulls along +z and the ground is z =
 * 0, so heights are negative and a resting object sits at minus its half thickness. The
 * determinism test uses no fixture: every run seeds the random source, builds its own host and
 * ends in a state hash.
 */
#include <cmath>

#include "host/core/random.h"
#include "host/core/wired_calls.h"
#include "host/setup/state_hash.h"
#include "host/physics3d/capsule_collider3d.h"
#include "host/physics3d/mesh_collider3d.h"
#include "physics3d_fixture.h"

namespace host::test {
namespace {

// The tolerance holds for each axis on its own, not for the length of the difference. A miss is
// not fatal, so the remaining axes are still checked.
void ExpectNear(Vec3 got, Vec3 want, float tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(Physics3DTest, AnImpulseChangesTheVelocityByImpulseOverMass) {
  struct Case {
    float mass;
    Vec3 impulse;
  };
  // Impulse over mass, for the last case: (1, 1, -2) / 0.25 = (4, 4, -8). Ten steps are 0.2 s,
  // which moves it by (0.8, 0.8, -1.6).
  for (Case c : {Case{1, {3, 0, 0}}, Case{2, {0, -4, 1}}, Case{0.25f, {1, 1, -2}}}) {
    SceneObject* o = Make("Bone", {0, 0, -5});
    Body3D* b = Body(o, c.mass);
    b->SetUseGravity(false);
    Sphere(o, 0.5f);
    b->AddImpulse(c.impulse);
    ExpectNear(b->velocity(), c.impulse / c.mass, 1e-5f);
    Step(10);  // no drag, no gravity: it keeps going
    ExpectNear(b->velocity(), c.impulse / c.mass, 1e-4f);
    ExpectNear(o->transform().position(), Vec3{0, 0, -5} + c.impulse / c.mass * 0.2f, 1e-4f);
    // Every case starts at the same spot, so the old sphere has to go before the next one is made
    // there, or the two would collide.
    scene().Destroy(*o);
    Step();
  }
}

TEST_F(Physics3DTest, ATorqueImpulseSpinsByTheInverseInertia) {
  SceneObject* o = Make("Ball", {0, 0, -5});
  Body3D* b = Body(o, 2);
  b->SetUseGravity(false);
  // The angle checked below is speed times time, which holds only while nothing slows the spin.
  b->SetAngularDrag(0);
  Sphere(o, 0.5f);
  b->AddTorqueImpulse({0, 0, 1});
  // A solid ball: I = 2/5 m r^2 = 0.2.
  ExpectNear(b->angularVelocity(), {0, 0, 5}, 1e-4f);
  // 2.5 rad is about 143 degrees, less than half a turn, so the Euler angle about z reads back
  // without wrapping.
  Step(25);
  // Half a second at 5 rad/s about z: turned by 2.5 rad, the transform with it.
  EXPECT_NEAR(o->transform().eulerAngles().z, 2.5f * kRadToDeg, 0.05f);
}

TEST_F(Physics3DTest, DragSlowsAsIn2D) {
  SceneObject* o = Make("Bone", {0, 0, -5});
  Body3D* b = Body(o);
  b->SetUseGravity(false);
  b->SetDrag(2);
  Sphere(o, 0.5f);
  b->SetVelocity({10, 0, 0});
  Step(5);
  // Each step multiplies the speed by 1 / (1 + dt * drag), here 1 / 1.04. Five steps take 10 down
  // to about 8.22.
  EXPECT_NEAR(b->velocity().x, 10 * std::pow(1 / (1 + 0.02f * 2), 5.0f), 1e-3f);
}

TEST_F(Physics3DTest, AFallingBodyComesToRestOnTheGround) {
  Ground();
  SceneObject* ball = Make("Ball", {0, 0, -3});
  Body3D* bb = Body(ball);
  Sphere(ball, 0.5f);
  SceneObject* box = Make("Crate", {3, 0, -2});
  Body3D* bx = Body(box, 4);
  Box(box, {1, 1, 1});
  SceneObject* stick = Make("Stick", {-3, 0, -1});
  stick->transform().SetEulerAngles({0, 90, 0});  // lying along x
  Body3D* bs = Body(stick, 0.5f);
  auto* cap = stick->AddComponent<CapsuleCollider3D>();
  cap->SetRadius(0.1f);
  cap->SetHeight(1.5f);

  // Five steps are 0.1 s: long enough to pick up speed, too short for the ball to cover the 2.5
  // units between its underside and the ground.
  Step(5);
  EXPECT_GT(bb->velocity().z, 0.5f);  // gravity is +z: into the ground
  Step(200);
  EXPECT_NEAR(ball->transform().position().z, -0.5f, 0.02f);
  EXPECT_NEAR(box->transform().position().z, -0.5f, 0.02f);
  EXPECT_NEAR(stick->transform().position().z, -0.1f, 0.02f);
  // At rest the speed is only near zero, since the solver may leave a little jitter. The body and
  // its transform must also agree on the position.
  for (Body3D* b : {bb, bx, bs}) {
    EXPECT_LT(b->velocity().Length(), 0.05f) << b->object().name;
    EXPECT_NEAR(b->object().transform().position().x, b->position().x, 1e-5f);
  }
}

TEST_F(Physics3DTest, GravityComesFromTheSettingsAndCanBeSwitchedOffPerBody) {
  Physics3DSettings s;
  s.gravity = {0, -2, 0};
  // Init replaces the host, so it has to come before the first Make; objects made earlier would be
  // gone.
  Init(s);
  SceneObject* a = Make("Falls", {0, 0, 0});
  Body3D* fa = Body(a);
  SceneObject* b = Make("Floats", {5, 0, 0});
  Body3D* fb = Body(b);
  fb->SetUseGravity(false);
  Step(50);
  EXPECT_NEAR(fa->velocity().y, -2, 1e-3f);
  // One second at 2 units/s² gives 1 unit in closed form. Summing the steps with the speed updated
  // first gives 0.0008 * 1275 = 1.02, hence the wider tolerance.
  EXPECT_NEAR(a->transform().position().y, -1, 0.03f);
  ExpectNear(fb->velocity(), {}, 1e-6f);
  fb->SetUseGravity(true);
  Step(50);
  EXPECT_NEAR(fb->velocity().y, -2, 1e-3f);
}

TEST_F(Physics3DTest, AKinematicBodyFollowsItsTransformAndIgnoresGravityAndImpulses) {
  SceneObject* dog = Make("Dog", {0, 0, 0});
  SceneObject* stick = Make("Stick", {0.5f, 0, -1}, 0, dog);  // carried on the dog's head
  Body3D* s = Body(stick, 1, true);
  Box(stick, {1, 0.1f, 0.1f});
  Step(10);
  s->AddImpulse({0, 0, -50});
  Step(10);
  ExpectNear(stick->transform().position(), {0.5f, 0, -1}, 1e-6f);
  ExpectNear(s->position(), {0.5f, 0, -1}, 1e-6f);
  // The dog runs: the stick goes with it, and Bullet knows how fast it goes.
  for (int i = 1; i <= 10; ++i) {
    // 0.1 per step of 0.02 s is 5 units/s. Only the parent is moved, so the stick's body has to
    // pick up its place and its velocity from the inherited transform.
    dog->transform().SetPosition({0.1f * i, 0, 0});
    Step();
  }
  ExpectNear(s->position(), {1.5f, 0, -1}, 1e-5f);
  ExpectNear(s->velocity(), {5, 0, 0}, 1e-3f);
}

TEST_F(Physics3DTest, AKinematicBodyPushesDynamicOnes) {
  SceneObject* pusher = Make("Pusher", {-2, 0, 0});
  Body(pusher, 1, true);
  Box(pusher, {1, 1, 1});
  SceneObject* ball = Make("Ball", {0, 0, 0});
  Body3D* b = Body(ball);
  b->SetUseGravity(false);
  Sphere(ball, 0.5f);
  // The pusher travels from -2 to 0.5. Its front face starts at -1.5, reaches the ball's near side
  // at -0.5 after about 20 steps and ends at 1. It must arrive exactly where it was put, with no
  // push back from the ball.
  for (int i = 1; i <= 50; ++i) {
    pusher->transform().SetPosition({-2 + 0.05f * i, 0, 0});
    Step();
  }
  EXPECT_GT(ball->transform().position().x, 0.9f);
  ExpectNear(pusher->transform().position(), {0.5f, 0, 0}, 1e-5f);
}

TEST_F(Physics3DTest, SwitchingKinematicAndDynamicAtRunTime) {
  Ground();
  SceneObject* stick = Make("Stick", {0, 0, -2});
  Body3D* s = Body(stick, 1, true);
  Box(stick, {1, 0.2f, 0.2f});
  // Carried sideways, then let go: it flies on with the speed it was carried at, and falls.
  for (int i = 1; i <= 10; ++i) {
    // 0.04 per 0.02 s step is 2 units/s, the sideways speed expected after the release.
    stick->transform().SetPosition({0.04f * i, 0, -2});
    Step();
  }
  s->SetKinematic(false);
  EXPECT_FALSE(s->isKinematic());
  Step();
  EXPECT_NEAR(s->velocity().x, 2, 0.01f);
  EXPECT_GT(s->velocity().z, 0);
  Step(150);
  EXPECT_NEAR(stick->transform().position().z, -0.1f, 0.02f);
  EXPECT_GT(stick->transform().position().x, 0.5f);

  // Picked up again: held where code puts it, whatever gravity says.
  s->SetKinematic(true);
  // The transform is written after the switch, because a dynamic body would be moved by the
  // simulation instead of following it.
  stick->transform().SetPosition({0, 0, -1});
  Step(20);
  ExpectNear(stick->transform().position(), {0, 0, -1}, 1e-6f);
  EXPECT_TRUE(s->isKinematic());
}

TEST_F(Physics3DTest, TheKinematicSwitchIsADesignerCall) {
  SceneObject* o = Make("Stick", {0, 0, 0});
  Body3D* b = Body(o);
  // As a button's click or an animation event would call it.
  CallArg yes;
  yes.kind = ArgKind::Bool;
  yes.b = true;
  // The method is found by its name at run time, so renaming SetKinematic breaks this call without
  // a compile error.
  ASSERT_TRUE(InvokeMethod(*b, "SetKinematic", yes));
  EXPECT_TRUE(b->isKinematic());
}

TEST_F(Physics3DTest, CollidersOnChildObjectsAreOneBodyAndFallBackWhenTheBodyGoes) {
  Ground();
  SceneObject* bone = Make("Bone", {0, 0, -2});
  Body3D* b = Body(bone);
  SceneObject* knob = Make("Knob", {0.5f, 0, -2}, 0, bone);
  // The sphere sits on the child, yet attaches to the body found on its parent.
  auto* s = Sphere(knob, 0.25f);
  Box(bone, {1, 0.2f, 0.2f});
  EXPECT_EQ(s->attachedBody(), b);
  Step(150);
  // The knob hangs below the bar: it rests on the ground with the bar tilted onto it.
  EXPECT_NEAR(knob->transform().position().z, -0.25f, 0.03f);
  // Without the body, the knob stays where it is as scenery.
  b->SetEnabled(false);
  EXPECT_EQ(s->attachedBody(), nullptr);
  Vec3 at = knob->transform().position();
  Step(20);
  ExpectNear(knob->transform().position(), at, 1e-6f);
}

TEST_F(Physics3DTest, AMeshOnABodyIsItsHullAndAPlaneUnderABodyStaysGround) {
  SceneObject* rock = Make("Rock", {0, 0, -2});
  Body(rock);
  auto* mesh = rock->AddComponent<MeshCollider3D>();
  // A pyramid standing on its square base, apex toward the viewer.
  mesh->SetMesh({{-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {0, 0, -0.5f}},
                {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4, 0, 2, 1, 0, 3, 2});
  SceneObject* cart = Make("Cart", {0, 0, 0});
  Body(cart, 1, true);
  SceneObject* floor = Make("Floor", {0, 0, 0}, 0, cart);
  auto* plane = floor->AddComponent<PlaneCollider3D>();
  // The plane is below a kinematic body in the hierarchy but does not join it. The rock's landing
  // at z = 0 shows that it still acts as ground.
  EXPECT_EQ(plane->attachedBody(), nullptr);
  Step(150);
  EXPECT_NEAR(rock->transform().position().z, -0.5f, 0.03f);
  EXPECT_EQ(mesh->attachedBody(), rock->GetComponent<Body3D>());
}

// Objects falling onto the ground, pushed by seeded random impulses.
std::string RunSeeded(std::uint64_t seed, int steps) {
  Random::Seed(seed);
  Host host;
  host.AddSystem(std::make_unique<Physics3DWorld>());
  host.scene().CreateObject("Ground")->AddComponent<PlaneCollider3D>();
  for (int i = 0; i < 4; ++i) {
    SceneObject* o = host.scene().CreateObject("Bone" + std::to_string(i));
    // Starting heights are -1, -2, -3 and -4, and the 0.8 wide boxes are only 0.6 apart in x, so
    // they can land on one another.
    o->transform().SetPosition({i * 0.6f, 0, -1.0f - i});
    o->AddComponent<Body3D>();
    o->AddComponent<BoxCollider3D>()->SetSize({0.8f, 0.3f, 0.3f});
  }
  for (int s = 0; s < steps; ++s) {
    // Pushes come at steps 0, 10, 20 and so on: 120 steps hold 12 rounds, and a 121st step adds
    // another round.
    if (s % 10 == 0)
      for (Body3D* b : host.scene().FindAll<Body3D>()) {
        b->AddImpulse(Random::InsideUnitSphere() * 2);
        b->AddTorqueImpulse(Random::InsideUnitSphere() * 0.1f);
      }
    host.Frame(0.02f);
  }
  return StateHashHex(host);
}

TEST(Physics3DDeterminism, TheSameSeedGivesTheSameMotionAndTheHashSeesIt) {
  EXPECT_EQ(RunSeeded(7, 120), RunSeeded(7, 120));
  EXPECT_NE(RunSeeded(7, 120), RunSeeded(8, 120));
  // One extra step must already show in the hash, so the state it covers has to include something
  // that changes from step to step.
  EXPECT_NE(RunSeeded(7, 120), RunSeeded(7, 121));
}

}  // namespace
}  // namespace host::test
