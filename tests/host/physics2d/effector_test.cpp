#include "host/physics2d/area_effector2d.h"
#include "host/physics2d/point_effector2d.h"
#include "physics2d_fixture.h"

namespace host::test {
namespace {

class Effectors : public Physics2DTest {
 public:
  Body2D* Sheep(const std::string& name, Vec2 at, int layer = 0) {
    SceneObject* o = Make(name, at, layer);
    Body2D* b = Body(o);
    Circle(o, 0.3f);
    // A large neighbour trigger must not make the sheep count as inside.
    SceneObject* reach = Make(name + "Reach", at, layer, o);
    Circle(reach, 3, true);
    return b;
  }
};

TEST_F(Effectors, AreaEffectorPushesOnlyBodiesInsideItsTriggerOnItsLayers) {
  SceneObject* wind = Make("Wind", {0, 0});
  wind->transform().SetEulerAngles({0, 0, 90});  // the push turns with the object: 0 + 90 = up
  Box(wind, {4, 4}, true)->SetUsedByEffector(true);
  auto* e = wind->AddComponent<AreaEffector2D>();
  e->SetForceMagnitude(10);
  e->SetColliderMask(~(1u << 5));
  Body2D* inside = Sheep("Inside", {1, 0});
  Body2D* outside = Sheep("Outside", {5, 0});
  Body2D* masked = Sheep("Masked", {-1, 0}, 5);
  Step(11);  // the first step finds the contacts; ten steps of 10 N on 1 kg follow
  EXPECT_NEAR(inside->velocity().x, 0, 1e-4);
  EXPECT_NEAR(inside->velocity().y, 2, 1e-3);
  EXPECT_EQ(outside->velocity().LengthSquared(), 0);
  EXPECT_EQ(masked->velocity().LengthSquared(), 0);

  // Drag slows what is inside.
  e->SetForceMagnitude(0);
  e->SetDrag(5);
  Step(10);
  EXPECT_LT(inside->velocity().y, 1.2f);
}

TEST_F(Effectors, PointEffectorPullsOrPushesByTheSignOfItsForce) {
  struct Case {
    float magnitude;
    PointEffector2D::ForceMode mode;
    float expectedVx;  // after ten steps, from 2 units right of the centre
  };
  const Case cases[] = {
      {-10, PointEffector2D::ForceMode::Constant, -2},
      {10, PointEffector2D::ForceMode::Constant, 2},
      {-10, PointEffector2D::ForceMode::InverseSquared, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedVx);
    Init({});
    SceneObject* well = Make("Well", {20, 0});
    Circle(well, 3, true)->SetUsedByEffector(true);
    auto* e = well->AddComponent<PointEffector2D>();
    e->SetForceMagnitude(c.magnitude);
    e->SetForceMode(c.mode);
    Body2D* b = Sheep("Sheep", {22, 0});
    Step(11);
    EXPECT_NEAR(b->velocity().x, c.expectedVx, 0.05f);
    EXPECT_NEAR(b->velocity().y, 0, 1e-4);
  }
}

// Look-ups by family find a member by its base or its own class and never another member.
TEST_F(Effectors, LookUpsByFamilyFindTheRightMember) {
  SceneObject* pond = Make("Pond", {0, 0});
  Circle(pond, 2, true);
  auto* point = pond->AddComponent<PointEffector2D>();
  Body2D* body = Body(pond, Body2D::Type::Static);
  EXPECT_EQ(pond->GetComponent<Effector2D>(), point);
  EXPECT_EQ(pond->GetComponent<PointEffector2D>(), point);
  EXPECT_EQ(pond->GetComponent<AreaEffector2D>(), nullptr);
  EXPECT_EQ(pond->GetComponent<Body2D>(), body);
  EXPECT_EQ(pond->GetComponents<Collider2D>().size(), 1u);
  EXPECT_EQ(pond->GetComponent<Component>(), pond->components().front().get());  // outside the families
}

}  // namespace
}  // namespace host::test
