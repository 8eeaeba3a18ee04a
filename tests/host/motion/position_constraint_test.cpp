// The position constraint holds its object at the weighted position of its sources, after the
// frame's own movement.
#include <gtest/gtest.h>

#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/motion/position_constraint.h"

namespace host::test {
namespace {

struct PositionConstraintTest : ::testing::Test {
  // Also places the held object in the second test, so that it starts well away from its source.
  SceneObject* Source(const char* name, Vec3 at) {
    SceneObject* o = host.scene().CreateObject(name);
    o->transform().SetPosition(at);
    return o;
  }
  Host host;
};

TEST_F(PositionConstraintTest, HoldsTheWeightedPositionOfItsSources) {
  struct Case {
    std::vector<float> weights;
    bool firstMissing;
    Vec3 expected;
  };
  // The expected point is the sum of weight × position over the sum of weights. With weights 3 and
  // 1, x is (3 × 0 + 1 × 4) / 4 = 1 and y is (3 × 0 + 1 × 2) / 4 = 0.5.
  const Case cases[] = {
      {{}, false, {2, 1, 0}},           // no weights: every source counts 1
      {{3, 1}, false, {1, 0.5f, 0}},    // a: 3, b: 1
      {{1}, false, {2, 1, 0}},          // a shorter list: the rest count 1
      {{0, 2}, false, {4, 2, 0}},       // weight 0 does not pull
      {{1, 1}, true, {4, 2, 0}},        // a destroyed source does not pull
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "weights " << c.weights.size() << (c.firstMissing ? ", first gone" : ""));
    SceneObject* a = Source("A", {0, 0, 0});
    SceneObject* b = Source("B", {4, 2, 0});
    SceneObject* held = host.scene().CreateObject("Held");
    auto* constraint = held->AddComponent<PositionConstraint>();
    constraint->sources = {a, b};
    constraint->weights = c.weights;
    // Set to zero so that the expected points are the bare weighted positions.
    constraint->offset = {0, 0, 0};
    // Destroyed after being listed, so the constraint meets a source that has gone while b still
    // goes with the second weight.
    if (c.firstMissing) host.scene().Destroy(*a);
    host.Frame(0.02f);
    host.Frame(0.02f);
    Vec3 at = held->transform().position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    host.scene().Destroy(*held);
    host.scene().Destroy(*b);
    // In the missing case a is already destroyed and must not be touched again.
    if (!c.firstMissing) host.scene().Destroy(*a);
    host.Frame(0.02f);
  }
}

TEST_F(PositionConstraintTest, FollowsItsSourcesWithAnOffsetAndStaysPutWithNone) {
  SceneObject* a = Source("A", {1, 1, 0});
  SceneObject* held = Source("Held", {9, 9, 0});
  auto* constraint = held->AddComponent<PositionConstraint>();
  constraint->sources = {a};
  constraint->offset = {0, 0.5f, -1};
  host.Frame(0.02f);
  // The offset is added to the source: (1, 1, 0) + (0, 0.5, -1). These values are exact in binary,
  // so plain equality works.
  EXPECT_EQ(held->transform().position(), (Vec3{1, 1.5f, -1}));
  a->transform().SetPosition({3, 0, 0});
  host.Frame(0.02f);
  EXPECT_EQ(held->transform().position(), (Vec3{3, 0.5f, -1}));

  // With no sources there is no weighted position to take, so the object keeps its last place
  // instead of jumping to the offset, and Apply returns false.
  constraint->sources.clear();
  host.Frame(0.02f);
  EXPECT_EQ(held->transform().position(), (Vec3{3, 0.5f, -1}));
  EXPECT_FALSE(constraint->Apply());
}

}  // namespace
}  // namespace host::test
