/*
 * Checks which trigger contacts are reported and what rays hit. Trigger tests place regions and
 * listeners, step the world and compare the shared journal with the expected lines, so both
 * missing and surplus events fail. Ray tests share a small scene with a near box, a box on an
 * unqueried layer, a region and a two-part body, and compare collider, point, normal and distance.
 * The last tests cover meshes as ground and shapes that are rejected with a log message.
 */
#include <algorithm>

#include "host/core/log.h"
#include "host/physics3d/mesh_collider3d.h"
#include "host/physics3d/raycast3d.h"
#include "physics3d_fixture.h"

namespace host::test {
namespace {

using Lines = std::vector<std::string>;

TEST_F(Physics3DTest, ATriggerBeginReachesBothSidesOnce) {
  SceneObject* zone = Make("Basket", {0, 0, -1});
  // Spans z from -2 to 0, so the bone, starting at -6, has to fall in from above and out below
  // within the 60 steps.
  Box(zone, {2, 2, 2}, true);
  Listen(zone);
  SceneObject* bone = Make("Bone", {0, 0, -6});
  Sphere(bone, 0.25f);
  Listen(bone);
  SceneObject* deaf = Make("Bystander", {0.8f, 0.8f, -1});  // scenery inside the region: no body, no contact
  Sphere(deaf, 0.2f);
  Listen(deaf);
  Body(bone);
  Step(60);
  EXPECT_EQ(journal, (Lines{"Basket begin Bone", "Bone begin Basket"}));
  EXPECT_LT(bone->transform().position().z, 20);  // fell through: a region stops nothing
  EXPECT_GT(bone->transform().position().z, 0);
}

TEST_F(Physics3DTest, ContactsBeginAgainAfterLeavingAndReachEveryComponentThatAnswers) {
  SceneObject* zone = Make("Mouth", {0, 0, 0});
  Sphere(zone, 0.5f, true);
  Listen(zone);
  // Two listeners on one object write two lines per contact, which is why the counts below grow by
  // two.
  Listen(zone)->SetEnabled(false);  // trigger hooks reach disabled components too
  SceneObject* stick = Make("Stick", {3, 0, 0});
  Body(stick, 1, true);
  Box(stick, {0.5f, 0.1f, 0.1f});
  // The stick reaches 0.25 to each side and the region 0.5, so they touch while x is below 0.75:
  // 0.5, 0.2 and 0.6 are inside, 3 is outside.
  auto moveTo = [&](float x) {
    stick->transform().SetPosition({x, 0, 0});
    Step();
  };
  moveTo(0.5f);
  EXPECT_EQ(journal, (Lines{"Mouth begin Stick", "Mouth begin Stick"}));
  moveTo(0.2f);  // still touching: no new begin
  moveTo(3);
  moveTo(0.6f);
  EXPECT_EQ(journal.size(), 4u);
  // A region switched off and on again while the stick is inside begins anew.
  zone->GetComponent<SphereCollider3D>()->SetEnabled(false);
  // One step runs with the region off, so the old contact is over before it comes back. The
  // renewed contact takes the count from 4 to 6.
  Step();
  zone->GetComponent<SphereCollider3D>()->SetEnabled(true);
  Step();
  EXPECT_EQ(journal.size(), 6u);
}

TEST_F(Physics3DTest, ARegionOnABodyMeetsSceneryAndOtherRegionsButNotItsOwnBody) {
  SceneObject* bone = Make("Bone", {0, 0, -3});
  Body(bone);
  Box(bone, {1, 0.2f, 0.2f});
  SceneObject* sniff = Make("Sniff", {0, 0, -3}, 0, bone);
  Sphere(sniff, 0.6f, true);
  Listen(sniff);
  SceneObject* pond = Make("Pond", {0, 0, 0});
  Box(pond, {4, 4, 0.5f}, true);
  Listen(pond);
  Ground();
  // Find's result is turned into the plain pointer that Listen takes.
  Listen(&*scene().Find("Ground"));
  Step(100);
  EXPECT_NEAR(bone->transform().position().z, -0.1f, 0.01f);
  // Several contacts can begin in the same step, and their order is not part of what is checked.
  std::sort(journal.begin(), journal.end());
  // What is absent matters too: no line pairs Sniff with Bone, since both belong to one body, and
  // none pairs Pond with Ground, which overlap but have no body between them.
  EXPECT_EQ(journal, (Lines{"Ground begin Sniff", "Pond begin Bone", "Pond begin Sniff", "Sniff begin Ground",
                            "Sniff begin Pond"}));
}

TEST_F(Physics3DTest, ATriggerNamesThePartOfABodyThatTouchedIt) {
  SceneObject* zone = Make("Zone", {1, 0, 0});
  Sphere(zone, 0.3f, true);
  Listen(zone);
  SceneObject* bone = Make("Bone", {0, 0, 0});
  Body(bone)->SetUseGravity(false);
  Box(bone, {1, 0.2f, 0.2f});
  // The zone covers x from 0.7 to 1.3. The bar ends at 0.5, so only the knob, from 0.9 to 1.1,
  // reaches in.
  Sphere(Make("Knob", {1, 0, 0}, 0, bone), 0.1f);
  Step();
  EXPECT_EQ(journal, (Lines{"Zone begin Knob"}));
}

TEST_F(Physics3DTest, LayersThatDoNotMeetGetNoContact) {
  Physics3DSettings s;
  // Only layer 3's row is changed, and clearing bit 4 there is enough to keep the pair apart.
  s.collides[3] &= ~(1u << 4);
  Init(s);
  SceneObject* zone = Make("Zone", {0, 0, 0}, 3);
  Sphere(zone, 1, true);
  Listen(zone);
  SceneObject* a = Make("Other", {0, 0, 0}, 4);
  Body(a)->SetUseGravity(false);
  Sphere(a, 0.2f);
  SceneObject* b = Make("Same", {0, 0, 0}, 3);
  Body(b)->SetUseGravity(false);
  Sphere(b, 0.2f);
  Step();
  EXPECT_EQ(journal, (Lines{"Zone begin Same"}));
}

class Rays : public Physics3DTest {
 public:
  // Runs after the fixture's constructor, so Init here replaces the default host before anything
  // is placed. The pointers stay null until then.
  void SetUp() override {
    Physics3DSettings s;
    s.queryLayers = ~(1u << 6);
    Init(s);
    Ground();
    near = Box(Make("Near", {0, 0, -1}, 5), {1, 1, 0.2f});
    hidden = Box(Make("Hidden", {0, 0, -2}, 6), {1, 1, 0.2f});
    region = Sphere(Make("Region", {0, 0, -3}), 0.5f, true);
    bone = Make("Bone", {4, 0, -0.5f});
    Body(bone)->SetUseGravity(false);
    Box(bone, {1, 0.2f, 0.2f});
    knob = Sphere(Make("Knob", {4.5f, 0, -0.5f}, 0, bone), 0.3f);
    // One step lets the world take in the new objects before the first ray. Gravity is off for the
    // bone, so it stays where the rays expect it.
    Step();
  }
  SceneObject* bone = nullptr;
  Collider3D* near = nullptr;
  Collider3D* hidden = nullptr;
  Collider3D* region = nullptr;
  Collider3D* knob = nullptr;
};

TEST_F(Rays, TheNearestHitWithItsPointNormalAndCollider) {
  RaycastHit3D hit;
  // Straight down from above the stack: the region is passed through, the hidden layer is
  // not a default layer, the near box is hit on its top face.
  ASSERT_TRUE(Raycast3D({0, 0, -10}, {0, 0, 3}, 100, hit));
  EXPECT_EQ(hit.collider, near);
  EXPECT_NEAR(hit.point.z, -1.1f, 1e-4f);
  EXPECT_NEAR(hit.distance, 8.9f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  // With a mask the hidden layer is seen, and the near one can be left out.
  ASSERT_TRUE(Raycast3D({0, 0, -10}, {0, 0, 1}, 100, hit, LayerMask{1u << 6}));
  EXPECT_EQ(hit.collider, hidden);
  ASSERT_TRUE(Raycast3D({0, 0, -10}, {0, 0, 1}, 100, hit, LayerMask{1u << 0}));
  EXPECT_EQ(hit.collider->object().name, "Ground");
  EXPECT_NEAR(hit.point.z, 0, 1e-4f);
  // Out of reach, or nothing to reach.
  EXPECT_FALSE(Raycast3D({0, 0, -10}, {0, 0, 1}, 8.8f, hit));
  EXPECT_FALSE(Raycast3D({0, 0, -10}, {0, 0, -1}, 100, hit));
  EXPECT_FALSE(Raycast3D({0, 0, -10}, {0, 0, 0}, 100, hit));
}

TEST_F(Rays, AHitOnABodyNamesThePartThatWasHit) {
  RaycastHit3D hit;
  // The knob's top is at -0.5 - 0.3 = -0.8, above the bar's at -0.6, so it is met first. At x =
  // 3.8 the ray passes beside the knob, which starts at 4.2.
  ASSERT_TRUE(Raycast3D({4.5f, 0, -5}, {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.collider, knob);
  EXPECT_NEAR(hit.point.z, -0.8f, 1e-3f);
  ASSERT_TRUE(Raycast3D({3.8f, 0, -5}, {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.collider->object().name, "Bone");
  // A ray from the side meets the knob's sphere first.
  ASSERT_TRUE(Raycast3D({10, 0, -0.5f}, {-1, 0, 0}, 20, hit));
  EXPECT_EQ(hit.collider, knob);
  EXPECT_NEAR(hit.point.x, 4.8f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, 1, 1e-3f);
}

TEST_F(Physics3DTest, AMeshIsGroundToLandOnAndRaysHitItsTriangles) {
  // A ramp: one square, two triangles, rising toward the viewer along +x.
  SceneObject* ramp = Make("Ramp", {0, 0, 0});
  auto* mesh = ramp->AddComponent<MeshCollider3D>();
  mesh->SetMesh({{-2, -2, 0}, {2, -2, -1}, {2, 2, -1}, {-2, 2, 0}}, {0, 1, 2, 0, 2, 3});
  RaycastHit3D hit;
  // The surface runs from z = 0 at x = -2 to -1 at x = 2, so at x = 1 it lies at -0.75.
  ASSERT_TRUE(Raycast3D({1, 0, -5}, {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.collider, mesh);
  EXPECT_NEAR(hit.point.z, -0.75f, 1e-4f);
  SceneObject* ball = Make("Ball", {-1, 0, -3});
  Body(ball);
  Sphere(ball, 0.25f);
  // 0.8 s lets the ball drop from -3 to the ramp, which is at -0.25 below its start. The two
  // bounds show that it came down and was stopped.
  Step(40);
  EXPECT_LT(ball->transform().position().z, -0.2f);  // on the ramp, not through it
  EXPECT_GT(ball->transform().position().z, -1.5f);
}

TEST_F(Physics3DTest, BadShapesAreReportedByObjectAndFieldAndLeftOut) {
  // Messages from earlier tests could otherwise satisfy the checks below.
  Log::Clear();
  SceneObject* o = Make("Rock", {0, 0, 0});
  auto* mesh = o->AddComponent<MeshCollider3D>();
  // Wrong in two ways: index 7 with only three vertices, and five indices, which do not make whole
  // triangles.
  mesh->SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 7, 0, 1});
  EXPECT_TRUE(Log::Contains("MeshCollider3D on 'Rock': field 'triangles'")) << Log::Lines().back();
  Box(Make("Flat", {0, 0, 0}), {1, 0, 1});
  EXPECT_TRUE(Log::Contains("BoxCollider3D on 'Flat': field 'size'"));
  Sphere(Make("Dot", {0, 0, 0}), -1);
  EXPECT_TRUE(Log::Contains("SphereCollider3D on 'Dot': field 'radius'"));
  Body3D* weightless = Body(Make("Feather", {5, 5, -1}), 0);
  EXPECT_TRUE(Log::Contains("Body3D on 'Feather': field 'mass' must be above 0"));
  // A speed of 1 from an impulse of 0.001 means the rejected mass of 0 is replaced by 0.001.
  weightless->AddImpulse({0.001f, 0, 0});
  EXPECT_NEAR(weightless->velocity().x, 1, 1e-4f);  // it still moves, as the lightest of things
  Step(2);
  RaycastHit3D hit;
  // The ray passes through the spot where the mesh's first triangle, the flat box and the dot
  // would be, so a miss shows that none of them entered the world.
  EXPECT_FALSE(Raycast3D({0.2f, 0.2f, -5}, {0, 0, 1}, 10, hit));
}

}  // namespace
}  // namespace host::test
