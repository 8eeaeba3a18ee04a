/*
 * Checks when the host calls a component's hooks, and how objects are found, switched, destroyed
 * and placed. A Recorder writes "label.hook" to a shared journal, and the tests drive the host
 * frame by frame, clearing the journal between steps so that each comparison covers one action.
 * Create and enable run at once when an active object is in the scene, start waits for the next
 * frame, and destruction is carried out at a frame's end. The last test needs no frames and checks
 * the arithmetic of poses.
 */
#include <gtest/gtest.h>

#include "host/core/host.h"
#include "support/recorder.h"

using testing_support::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::Journal().clear();
    // Fixes the step length the tests count with: a frame of 0.02 s holds one physics step, 0.04 s
    // two and 0 s none.
    host.clock().fixedDeltaTime = 0.02f;
  }
  std::vector<std::string>& journal() { return Recorder::Journal(); }
  host::Host host;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  auto* o = host.scene().CreateObject("A");
  o->AddComponent<Recorder>();
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.create", "r.enable"}));
  journal().clear();
  host.Frame(0.02f);
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.start", "r.step", "r.frame", "r.late"}));
  journal().clear();
  host.Frame(0.04f);  // two fixed steps in one frame
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.step", "r.step", "r.frame", "r.late"}));
  journal().clear();
  host.scene().Destroy(*o);
  host.Frame(0.0f);
  // An object marked for destruction still gets the frame and late hooks of that frame; only then
  // is it disabled and destroyed. No step appears, as the frame has no length.
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.frame", "r.late", "r.disable", "r.destroy"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrTicked) {
  // Kept out of the scene (the false) so that the component can be disabled before any of its
  // hooks run.
  auto* o = host.scene().CreateObject("A", nullptr, false);
  auto* r = o->AddComponent<Recorder>();
  r->SetEnabled(false);
  host.scene().BringIn(*o);
  host.Frame(0.02f);
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.create"}));
  journal().clear();
  r->SetEnabled(true);
  host.Frame(0.02f);
  // Enable comes from SetEnabled itself; start and the rest come from the frame after it.
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.enable", "r.start", "r.step", "r.frame", "r.late"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenFirstAndReactivationDoesNotRecreate) {
  auto* parent = host.scene().CreateObject("P");
  auto* child = host.scene().CreateObject("C", parent);
  parent->AddComponent<Recorder>()->label = "p";
  child->AddComponent<Recorder>()->label = "c";
  host.Frame(0.02f);
  journal().clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched, which is how it comes back when the parent does.
  EXPECT_TRUE(child->activeSelf());
  EXPECT_EQ(journal(), (std::vector<std::string>{"c.disable", "p.disable"}));
  journal().clear();
  host.Frame(0.02f);
  EXPECT_TRUE(journal().empty());
  parent->SetActive(true);
  // Enabling goes from parent to child, the reverse of disabling, and neither create nor start is
  // repeated.
  EXPECT_EQ(journal(), (std::vector<std::string>{"p.enable", "c.enable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActivated) {
  auto* o = host.scene().CreateObject("A", nullptr, false);
  // Unlike a disabled component, one on an inactive object is not even created when brought in;
  // that waits for the first activation.
  o->SetActive(false);
  o->AddComponent<Recorder>();
  host.scene().BringIn(*o);
  host.Frame(0.02f);
  EXPECT_TRUE(journal().empty());
  o->SetActive(true);
  EXPECT_EQ(journal(), (std::vector<std::string>{"r.create", "r.enable"}));
}

TEST_F(LifecycleTest, DestroyedReferencesReadAsNoneAndListsKeepMissingEntries) {
  auto* a = host.scene().CreateObject("A");
  auto* b = host.scene().CreateObject("B");
  auto* rec = a->AddComponent<Recorder>();
  host::Ref<host::SceneObject> ra = a;
  host::Ref<Recorder> rr = rec;
  std::vector<host::Ref<host::SceneObject>> list{a, b};
  host.scene().Destroy(*a, 0.5f);
  host.Frame(0.25f);
  EXPECT_TRUE(ra);  // a delayed destroy waits its time
  // 0.25 s and 0.3 s make 0.55 s, past the delay of 0.5 s.
  host.Frame(0.3f);
  EXPECT_FALSE(ra);
  EXPECT_FALSE(rr);
  // WasSet tells a reference whose target is gone from one that was never given a target.
  EXPECT_TRUE(rr.WasSet());
  // The list keeps its length and positions, so code that reads it must expect null entries.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].get(), nullptr);
  EXPECT_EQ(list[1].get(), b);
  EXPECT_EQ(host.scene().Find("A"), nullptr);
}

TEST_F(LifecycleTest, ComponentsWithoutFrameHooksAreNotCalledPerFrame) {
  auto* o = host.scene().CreateObject("A");
  auto* p = o->AddComponent<testing_support::Plain>();
  // The mask holds the per-frame hooks a component has; 0 keeps it out of the frame's calls.
  EXPECT_EQ(p->HookMask(), 0u);
  EXPECT_EQ(o->AddComponent<Recorder>()->HookMask(),
            unsigned(host::kHookFrame | host::kHookPhysicsStep | host::kHookLateFrame));
}

TEST_F(LifecycleTest, FindingObjectsAndComponents) {
  auto* root = host.scene().CreateObject("Root");
  auto* child = host.scene().CreateObject("Child", root);
  auto* hidden = host.scene().CreateObject("Hidden", root);
  hidden->SetActive(false);
  child->AddComponent<Recorder>()->label = "child";
  hidden->AddComponent<Recorder>()->label = "hidden";
  child->tag = "sheep";
  EXPECT_EQ(host.scene().Find("Child"), child);
  // Searches pass over inactive objects unless asked for them, which is what the true argument
  // does below: one Recorder without it, two with it.
  EXPECT_EQ(host.scene().Find("Hidden"), nullptr);
  EXPECT_EQ(host.scene().FindAll<Recorder>().size(), 1u);
  EXPECT_EQ(host.scene().FindAll<Recorder>(true).size(), 2u);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "child");
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  // The search upwards begins at the object itself.
  EXPECT_EQ(child->GetComponentInParent<Recorder>()->label, "child");
  EXPECT_EQ(host.scene().FindWithTag("sheep"), std::vector<host::SceneObject*>{child});
}

TEST(TransformTest, WorldAndLocalPoses) {
  host::Host host;
  auto* p = host.scene().CreateObject("P");
  auto* c = host.scene().CreateObject("C", p);
  p->transform().SetPosition({1, 2, 0});
  p->transform().SetEulerAngles({0, 0, 90});
  c->transform().SetLocalPosition({1, 0, 0});
  host::Vec3 w = c->transform().position();
  // The parent's quarter turn carries the local offset (1, 0) to (0, 1); added to its position (1,
  // 2) this gives (1, 3).
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 3, 1e-5);
  EXPECT_NEAR(c->transform().eulerAngles().z, 90, 1e-3);
  c->transform().SetParent(nullptr);  // keeps the world pose
  EXPECT_NEAR(c->transform().position().y, 3, 1e-5);
  EXPECT_NEAR(c->transform().eulerAngles().z, 90, 1e-3);
  // Three different angles, so that a mixed-up axis or order on the way to the quaternion and back
  // would show.
  host::Quat q = host::Quat::Euler(10, 20, 30);
  host::Vec3 e = q.EulerAngles();
  EXPECT_NEAR(e.x, 10, 1e-3);
  EXPECT_NEAR(e.y, 20, 1e-3);
  EXPECT_NEAR(e.z, 30, 1e-3);
}

}  // namespace
