/*
 * Checks that the Physics2D overlap queries find the right colliders by place, layer and state.
 * SetUp lays out a small fixed scene, and the tests query it as it stands, after a body has moved
 * or colliders were switched off, or beside extra colliders of their own. The expected results
 * rest on those coordinates and on the order in which the colliders are made.
 */
#include "host/core/log.h"
#include "host/physics2d/physics_queries.h"
#include "host/physics2d/polygon_collider2d.h"
#include "physics2d_fixture.h"

namespace host::test {
namespace {

class OverlapQueries : public Physics2DTest {
 public:
  void SetUp() override {
    Physics2DSettings s;
    s.queryLayers = ~(1u << 2);  // the project leaves layer 2 out of the default layers
    // The fixture's constructor has already made a host with default settings; this replaces it,
    // so it must come before the first Make.
    Init(s);
    // Creation order matters: lists are expected with Wall before Zone before Hidden. Wall spans x
    // -0.5 to 0.5 and Zone 0.3 to 1.3, so they share a strip.
    wall = Box(Make("Wall", {0, 0}), {1, 1});
    zone = Circle(Make("Zone", {0.8f, 0}, 3), 0.5f, true);
    hidden = Circle(Make("Hidden", {0, 0}, 2), 0.5f);
    sheep = Make("Sheep", {0, 3});
    Body(sheep);
    sheepCollider = Circle(sheep, 0.5f);
    Step();
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (Collider2D* c : found) out.push_back(c ? c->object().name : "-");
    return out;
  }
  using V = std::vector<std::string>;

  Collider2D* wall = nullptr;
  Collider2D* zone = nullptr;
  Collider2D* hidden = nullptr;
  SceneObject* sheep = nullptr;
  Collider2D* sheepCollider = nullptr;
};

TEST_F(OverlapQueries, CirclesAndBoxesFindTriggersAndHonourLayerMasks) {
  using namespace Physics2D;
  // The default layers leave out layer 2; triggers count; "first" is the earliest made.
  EXPECT_EQ(OverlapCircle({0.3f, 0}, 0.5f), wall);
  EXPECT_EQ(Names(OverlapCircleAll({0.3f, 0}, 0.5f)), (V{"Wall", "Zone"}));
  EXPECT_EQ(Names(OverlapCircleAll({0.3f, 0}, 0.5f, 1u << 2)), (V{"Hidden"}));
  EXPECT_EQ(Names(OverlapCircleAll({0.3f, 0}, 0.5f, kAllLayers)), (V{"Wall", "Zone", "Hidden"}));
  EXPECT_EQ(OverlapCircle({0.3f, 0}, 0.5f, 1u << 3), zone);
  EXPECT_EQ(OverlapCircle({0, 1.6f}, 0.2f), nullptr);
  // The circle's top, 2.3 + 0.25 = 2.55, just passes the sheep's lowest point, 3 - 0.5 = 2.5.
  EXPECT_EQ(OverlapCircle({0, 2.3f}, 0.25f), sheepCollider);

  // "All" appends to what the caller already holds.
  std::vector<Collider2D*> found{nullptr};
  // The return value counts what this call added, 1, not the vector's new size of 2.
  EXPECT_EQ(OverlapCircleAll({0, 3}, 0.1f, found), 1u);
  EXPECT_EQ(Names(found), (V{"-", "Sheep"}));

  // A long thin box turned upright reaches from the wall to the sheep; flat, only the wall.
  EXPECT_EQ(Names(OverlapBoxAll({0, 1.5f}, {3, 0.2f}, 90)), (V{"Wall", "Sheep"}));
  EXPECT_EQ(Names(OverlapBoxAll({-0.5f, 0.5f}, {1, 0.2f}, 0)), (V{"Wall"}));
  EXPECT_EQ(OverlapBox({5, 5}, {1, 1}, 0), nullptr);

  // This point lies in both Wall and Zone, so the earlier made one wins.
  EXPECT_EQ(OverlapPoint({0.45f, 0}), wall);
  EXPECT_EQ(OverlapPoint({1.2f, 0}), zone);
  EXPECT_EQ(OverlapPoint({0, 0}, 1u << 2), hidden);
}

TEST_F(OverlapQueries, FollowBodiesAndSkipSwitchedOffColliders) {
  using namespace Physics2D;
  sheep->GetComponent<Body2D>()->SetVelocity({0, -5});
  // Ten frames of 0.02 s at speed 5 take the centre from y = 3 to 2, a point outside the circle
  // before.
  Step(10);  // one unit down
  EXPECT_EQ(OverlapPoint({0, 2}), sheepCollider);
  wall->SetEnabled(false);
  zone->object().SetActive(false);
  // No step runs after the switching off, so the query itself must already leave both out.
  EXPECT_EQ(Names(OverlapCircleAll({0.3f, 0}, 0.5f, kAllLayers)), (V{"Hidden"}));
}

TEST_F(OverlapQueries, ScaleAndOffsetShapeTheCollider) {
  SceneObject* o = Make("Big", {10, 0});
  o->transform().SetLocalScale({2, 3, 1});
  auto* c = Circle(o, 0.5f);
  c->SetOffset({1, 0});
  Step();
  // Radius 0.5 x 3, centre 1 x 2 to the right.
  EXPECT_EQ(Physics2D::OverlapPoint({12 + 1.4f, 0}), c);
  EXPECT_EQ(Physics2D::OverlapPoint({12 + 1.6f, 0}), nullptr);
  // Scaled later by code, it grows at the next step.
  o->transform().SetLocalScale({1, 1, 1});
  Step();
  EXPECT_EQ(Physics2D::OverlapPoint({12, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({11.4f, 0}), c);
}

TEST_F(OverlapQueries, BadShapesAreReportedAndStandIn) {
  Log::Clear();
  auto* line = Make("Fence", {20, 0})->AddComponent<PolygonCollider2D>();
  line->SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  auto* flat = Box(Make("Flat", {25, 0}), {0, 1});
  auto* tri = Make("Ramp", {30, 0})->AddComponent<PolygonCollider2D>();
  // The fourth point lies inside the triangle of the other three, which must not count as a bad
  // shape.
  tri->SetPoints({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0.5f, 0.5f, 0}});
  Step();
  EXPECT_TRUE(Log::Contains("PolygonCollider2D on 'Fence': field 'points'"));
  EXPECT_TRUE(Log::Contains("BoxCollider2D on 'Flat': field 'size'"));
  EXPECT_FALSE(Log::Contains("'Ramp'"));
  EXPECT_EQ(Physics2D::OverlapPoint({21, 0}), line);
  EXPECT_EQ(Physics2D::OverlapPoint({25, 0.4f}), flat);
  EXPECT_EQ(Physics2D::OverlapPoint({30.4f, 0.4f}), tri);
  // Inside the triangle's bounding box but past its slanted side, since 1.2 + 1.2 is more than 2.
  EXPECT_EQ(Physics2D::OverlapPoint({31.2f, 1.2f}), nullptr);
}

}  // namespace
}  // namespace host::test
