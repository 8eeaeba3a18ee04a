#include <cmath>
#include <vector>

#include "host/physics2d/hinge_joint2d.h"
#include "physics2d_fixture.h"

namespace host::test {
namespace {

// A gate leaf: a 2 m board whose left end is pinned, pushed at its free end.
class HingeTest : public Physics2DTest {
 public:
  void SetUp() override {
    leaf = Make("Leaf", {1, 0});
    body = Body(leaf);
    Box(leaf, {2, 0.2f});
    hinge = leaf->AddComponent<HingeJoint2D>();
    hinge->anchor = {-1, 0};
  }
  // Where the pinned end and the free end of the board are now.
  Vec2 End(float x) const { return leaf->transform().TransformPoint({x, 0, 0}).xy(); }
  void Push(int steps) {
    for (int i = 0; i < steps; ++i) {
      body->SetVelocity({0, 3});
      Step();
    }
  }

  SceneObject* leaf = nullptr;
  Body2D* body = nullptr;
  HingeJoint2D* hinge = nullptr;
};

TEST_F(HingeTest, APushedLeafTurnsAboutItsPin) {
  Push(20);
  EXPECT_TRUE(hinge->joined());
  EXPECT_NEAR(End(-1).x, 0, 0.02f);
  EXPECT_NEAR(End(-1).y, 0, 0.02f);
  EXPECT_GT(End(1).y, 0.5f);  // the free end swung round
  EXPECT_NEAR(Distance(Vec3{End(1).x, End(1).y, 0}, Vec3{0, 0, 0}), 2, 0.03f);
  EXPECT_GT(hinge->angle(), 15);
}

TEST_F(HingeTest, LimitsStopTheTurn) {
  hinge->useLimits = true;
  hinge->lowerAngle = -30;
  hinge->upperAngle = 30;
  Push(60);
  EXPECT_LT(hinge->angle(), 31);
  EXPECT_NEAR(leaf->transform().eulerAngles().z, 30, 1.5f);
}

TEST_F(HingeTest, AConnectedPostCarriesThePin) {
  SceneObject* post = Make("Post", {0, 0});
  Body(post, Body2D::Type::Kinematic)->SetVelocity({2, 0});
  hinge->connectedBody = post->GetComponent<Body2D>();
  Step(25);  // half a second: the post went 1 m to the right
  EXPECT_NEAR(post->transform().position().x, 1, 0.05f);
  EXPECT_NEAR(End(-1).x, post->transform().position().x, 0.05f);
  EXPECT_NEAR(End(-1).y, 0, 0.05f);
}

TEST_F(HingeTest, AHingeSwitchedOffLetsGoAndJoinsAgainWhenOn) {
  Step();
  ASSERT_TRUE(hinge->joined());
  hinge->SetEnabled(false);
  EXPECT_FALSE(hinge->joined());
  for (int i = 0; i < 10; ++i) {
    body->SetVelocity({3, 0});
    Step();
  }
  EXPECT_GT(End(-1).x, 0.4f);  // the whole board moved off
  hinge->SetEnabled(true);
  Vec2 pin = End(-1);
  Push(10);
  EXPECT_TRUE(hinge->joined());
  EXPECT_NEAR(End(-1).x, pin.x, 0.03f);  // pinned where it stood when joined again
}

TEST_F(HingeTest, APostThatGoesTakesTheJointWithIt) {
  SceneObject* post = Make("Post", {0, 0});
  Body(post, Body2D::Type::Static);
  hinge->connectedBody = post->GetComponent<Body2D>();
  Step();
  ASSERT_TRUE(hinge->joined());
  scene().Destroy(*post);
  Step(2);
  EXPECT_FALSE(hinge->joined());
  Push(3);  // and the leaf goes on as a free body
  EXPECT_FALSE(hinge->joined());
  EXPECT_GT(leaf->transform().position().y, 0.1f);
}

}  // namespace
}  // namespace host::test

namespace host::test {
namespace {

// Leaves standing half a turn round, frozen and freed again and again while pushed either way:
// putting a pose back must not jump a full turn and throw the leaf past its limits.
class HingeHalfTurn : public Physics2DTest {};

TEST_F(HingeHalfTurn, AFrozenLeafNearHalfATurnKeepsItsLimits) {
  struct Leaf {
    float push;
    SceneObject* object;
    Body2D* body;
    HingeJoint2D* hinge;
  };
  std::vector<Leaf> leaves;
  for (float push : {3.0f, -3.0f}) {
    SceneObject* o = Make("Leaf", {-1, push * 3});
    o->transform().SetEulerAngles({0, 0, 180});
    Body2D* body = Body(o);
    Box(o, {2, 0.2f});
    auto* hinge = o->AddComponent<HingeJoint2D>();
    hinge->anchor = {-1, 0};
    hinge->useLimits = true;
    hinge->lowerAngle = -30;
    hinge->upperAngle = 30;
    leaves.push_back({push, o, body, hinge});
  }
  for (int i = 0; i < 80; ++i) {
    for (Leaf& l : leaves) {
      l.body->SetConstraints(i % 10 < 5 ? Body2D::Constraints::None : Body2D::Constraints::Frozen);
      l.body->SetVelocity({0, l.push});
    }
    Step();
    for (Leaf& l : leaves) ASSERT_LT(std::abs(l.hinge->angle()), 33) << "push " << l.push << ", step " << i;
  }
  for (Leaf& l : leaves) {
    float z = l.object->transform().eulerAngles().z;
    EXPECT_NEAR(std::abs(std::remainder(z - 180, 360.0f)), 30, 3) << "push " << l.push << ": at " << z;
  }
}

}  // namespace
}  // namespace host::test
