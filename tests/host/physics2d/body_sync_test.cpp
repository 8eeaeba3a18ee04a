#include <algorithm>
#include <cmath>

#include "host/physics2d/physics_queries.h"
#include "physics2d_fixture.h"

namespace host::test {
namespace {

using BodySync = Physics2DTest;

TEST_F(BodySync, PoseIsWrittenBackToTheTransform) {
  SceneObject* o = Make("Puck", {0, 0});
  o->transform().SetPosition({0, 0, 3});
  Body2D* b = Body(o);
  b->SetMass(4);
  Circle(o, 0.5f);
  b->AddImpulse({8, 4});  // 2, 1 units per second at mass 4
  b->SetAngularVelocity(90);
  Step(50);
  Vec3 p = o->transform().position();
  EXPECT_NEAR(p.x, 2, 1e-3);
  EXPECT_NEAR(p.y, 1, 1e-3);
  EXPECT_EQ(p.z, 3);  // z stays
  EXPECT_NEAR(o->transform().eulerAngles().z, 90 - 90 * 0.05f * 0.5f, 1.5f);  // angular drag 0.05
  EXPECT_NEAR(b->velocity().x, 2, 1e-4);
}

TEST_F(BodySync, CodeMovingATransformMovesItsBodyAndColliders) {
  // A kinematic carrier with a trigger on a child: the child's collider moves with the body.
  SceneObject* cart = Make("Cart", {0, 0});
  Body2D* cartBody = Body(cart, Body2D::Type::Kinematic);
  SceneObject* bed = Make("Bed", {1, 0}, 0, cart);
  CircleCollider2D* bedTrigger = Circle(bed, 0.25f, true);
  EXPECT_EQ(bedTrigger->attachedBody(), cartBody);
  cartBody->SetVelocity({1, 0});
  Step(50);
  EXPECT_NEAR(cart->transform().position().x, 1, 1e-4);
  EXPECT_NEAR(bedTrigger->bounds().center().x, 2, 1e-4);
  // The child moved within its body by code: its shape moves in the body's frame.
  bed->transform().SetLocalPosition({0, 1, 0});
  Step();
  EXPECT_NEAR(bedTrigger->bounds().center().x, 1.02f, 1e-4);
  EXPECT_NEAR(bedTrigger->bounds().center().y, 1, 1e-4);

  // Teleported by code: the body follows at the next step, and keeps its velocity.
  cart->transform().SetPosition({-5, 2, 0});
  Step();
  EXPECT_NEAR(cartBody->position().x, -5 + 0.02f, 1e-4);
  EXPECT_NEAR(cartBody->position().y, 2, 1e-4);
  EXPECT_EQ(Physics2D::OverlapPoint({-5 + 0.02f, 3}), bedTrigger);

  // MovePosition arrives within one step and leaves the velocity as it was.
  cartBody->MovePosition({-4, 2});
  Step();
  EXPECT_NEAR(cartBody->position().x, -4, 1e-5);
  EXPECT_NEAR(cartBody->velocity().x, 1, 1e-5);

  // A wall without a body follows its transform too: moved onto a resting puck, it pushes it.
  SceneObject* wall = Make("Wall", {10, 0});
  Box(wall, {1, 4});
  SceneObject* puck = Make("Puck", {0, -10});
  Body(puck);
  Circle(puck, 0.5f);
  Step(5);
  wall->transform().SetPosition({0.6f, -10, 0});
  Step(10);
  EXPECT_LT(puck->transform().position().x, -0.39f);  // pushed clear of the wall face at 0.1
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, -10}), wall->GetComponent<Collider2D>());
}

TEST_F(BodySync, ABodyMovedOntoARestingBodyStillCollides) {
  // Both rest long enough that Box2D would have put them to sleep.
  SceneObject* a = Make("A", {0, 0});
  Body(a);
  Circle(a, 0.5f);
  SceneObject* b = Make("B", {5, 0});
  Body(b);
  Circle(b, 0.5f);
  Step(60);
  b->transform().SetPosition({0.6f, 0, 0});
  Step(10);
  float gap = b->transform().position().x - a->transform().position().x;
  EXPECT_GT(gap, 0.95f);
  EXPECT_LT(a->transform().position().x, -0.1f);
}

// Drives a heavy body into whatever is in front of it every step.
class Ram : public Component {
  HOST_COMPONENT(Ram)
 public:
  void OnPhysicsStep() override { object().GetComponent<Body2D>()->SetVelocity({10, 0}); }
};

TEST_F(BodySync, AFrozenGateLeafStaysPutUnderAHeavyPushYetMeetsItsLatch) {
  SceneObject* latch = Make("Latch", {0, 0.9f});
  Box(latch, {0.4f, 0.4f}, true);
  Listen(latch);
  SceneObject* leaf = Make("Leaf", {0, 0});
  Body2D* leafBody = Body(leaf);
  leafBody->SetConstraints(Body2D::Constraints::Frozen);
  Box(leaf, {0.2f, 2});
  SceneObject* ram = Make("Ram", {-3, 0.5f});
  Body(ram)->SetMass(1000);
  Circle(ram, 0.5f);
  ram->AddComponent<Ram>();
  Step(50);
  EXPECT_NEAR(leaf->transform().position().x, 0, 1e-5);
  EXPECT_NEAR(leaf->transform().position().y, 0, 1e-5);
  EXPECT_NEAR(leafBody->rotation(), 0, 1e-4);
  EXPECT_LT(ram->transform().position().x, -0.55f);  // held back, not passed through
  EXPECT_TRUE(ram->GetComponent<Collider2D>()->IsTouching(*leaf->GetComponent<Collider2D>()));
  EXPECT_EQ(journal.Count("Latch begin Leaf"), 1);
  EXPECT_EQ(journal.Count("Latch stay Leaf"), 50);
  EXPECT_EQ(journal.Count("Latch end Leaf"), 0);

  // Freed, the leaf gives way.
  leafBody->SetConstraints(Body2D::Constraints::None);
  Step(20);
  EXPECT_GT(leaf->transform().position().x, 0.05f);
}

TEST_F(BodySync, LayerMatrixLetsSolidsPassThrough) {
  Physics2DSettings s;
  s.SetLayersCollide(8, 9, false);
  Init(s);
  SceneObject* left = Make("Left", {-1, 0}, 8);
  Body(left)->SetVelocity({0, 0});
  Circle(left, 0.4f);
  for (int layer : {9, 10}) {
    SceneObject* o = Make("Right", {1, 0}, layer);
    Body(o);
    Circle(o, 0.4f);
    left->transform().SetPosition({-1, 0, 0});
    left->GetComponent<Body2D>()->SetVelocity({5, 0});
    Step(40);
    SCOPED_TRACE(layer);
    bool passed = left->transform().position().x > o->transform().position().x;
    EXPECT_EQ(passed, layer == 9);
    scene().Destroy(*o);
    Step();
  }
}

TEST_F(BodySync, ADisabledBodyLeavesItsCollidersFollowingTheTransform) {
  SceneObject* o = Make("Crate", {0, 0});
  Body2D* b = Body(o);
  Collider2D* c = Box(o, {1, 1});
  b->SetVelocity({1, 0});
  b->SetEnabled(false);
  EXPECT_FALSE(b->simulated());
  EXPECT_EQ(c->attachedBody(), nullptr);
  Step(10);
  EXPECT_EQ(o->transform().position().x, 0);
  o->transform().SetPosition({3, 0, 0});
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), c);
  b->SetEnabled(true);
  EXPECT_EQ(c->attachedBody(), b);
  b->SetVelocity({1, 0});
  Step(50);
  EXPECT_NEAR(o->transform().position().x, 4, 1e-3);
}

TEST_F(BodySync, BodyStatesFollowTheBodyAndGoStaleWhenItLeaves) {
  SceneObject* o = Make("Puck", {1, 2});
  Body2D* b = Body(o);
  Circle(o, 0.5f);
  BodyHandle h = b->handle();
  ASSERT_NE(world->StateOf(h), nullptr);
  EXPECT_EQ(world->StateOf(h)->position, (Vec2{1, 2}));
  // Velocities set or kicked by code show at once; poses after the step.
  b->SetVelocity({3, 0});
  EXPECT_EQ(world->StateOf(h)->velocity, (Vec2{3, 0}));
  Step(10);
  EXPECT_EQ(world->StateOf(h)->position, b->position());
  b->AddImpulse({1, 1});
  EXPECT_EQ(world->StateOf(h)->velocity, b->velocity());
  b->SetBodyType(Body2D::Type::Static);
  EXPECT_EQ(world->StateOf(h)->velocity, (Vec2{0, 0}));

  b->SetEnabled(false);
  EXPECT_EQ(world->StateOf(h), nullptr);
  // A new body takes the free slot; the old handle stays stale, and so does the new one once
  // its object is destroyed.
  Body2D* other = Body(Make("Other", {0, 0}));
  EXPECT_EQ(other->handle().slot, h.slot);
  EXPECT_EQ(world->StateOf(h), nullptr);
  BodyHandle otherHandle = other->handle();
  scene().Destroy(other->object());
  Step();
  EXPECT_EQ(world->StateOf(otherHandle), nullptr);
  b->SetEnabled(true);
  EXPECT_NE(world->StateOf(b->handle()), nullptr);
  EXPECT_EQ(world->StateOf(h), nullptr);
}

// A sheep turns its transform every step; its body (rotation fixed, circles round its origin)
// keeps moving as physics says, and faces where the transform does.
TEST_F(BodySync, TurningABodyWhoseCollidersAreCentredCirclesLeavesItsMotionAlone) {
  SceneObject* o = Make("Sheep", {0, 0});
  Body2D* b = Body(o);
  b->SetFreezeRotation(true);
  Circle(o, 0.35f);
  Circle(o, 2, true);
  b->SetVelocity({1, 0});
  for (int i = 1; i <= 10; ++i) {
    o->transform().SetEulerAngles({0, 0, 9.0f * i});
    Step();
    EXPECT_NEAR(b->rotation(), 9.0f * i, 1e-3);
    EXPECT_NEAR(o->transform().eulerAngles().z, 9.0f * i, 1e-3);
  }
  EXPECT_NEAR(b->position().x, 0.2f, 1e-5);
  EXPECT_EQ(b->velocity(), (Vec2{1, 0}));

  // Moved by code while turned: the body goes there.
  o->transform().SetPosition({4, 1, 0});
  Step();
  EXPECT_NEAR(b->position().x, 4.02f, 1e-5);
  EXPECT_NEAR(b->position().y, 1, 1e-5);

  // A collider off the centre makes the body's angle matter again: the child sits where the
  // turned transform puts it, for queries as for Box2D.
  SceneObject* nose = Make("Nose", {0, 0}, 0, o);
  nose->transform().SetLocalPosition({1, 0, 0});
  Collider2D* noseTrigger = Circle(nose, 0.1f, true);
  b->SetVelocity({0, 0});
  Step();
  o->transform().SetEulerAngles({0, 0, 150});
  Step();
  EXPECT_NEAR(b->rotation(), 150, 1e-3);
  Vec3 at = nose->transform().position();
  EXPECT_NEAR(at.y, 1.5f, 1e-4);
  auto noseAt = [&](Vec2 p) {
    std::vector<Collider2D*> found;
    Physics2D::OverlapPointAll(p, found);
    return std::find(found.begin(), found.end(), noseTrigger) != found.end();
  };
  EXPECT_TRUE(noseAt({at.x, at.y}));
  EXPECT_FALSE(noseAt({4.02f, 2}));  // where it was at 90 degrees
}

}  // namespace
}  // namespace host::test
