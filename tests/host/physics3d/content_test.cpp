/*
 * Checks that 3D physics set up from project and scene files behaves as the files say. The first
 * test loads a project, copies its physics settings into a world by hand, loads a scene through
 * the content library and then steps, casts rays and reloads. The second writes a faulty project
 * file to a temporary folder and compares the reported problems, in order, with the values that
 * were kept. The host types must be registered before the library loads a scene, since the
 * components are created from data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/content/content_library.h"
#include "host/setup/host_types.h"
#include "host/content/project.h"
#include "host/core/host.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/capsule_collider3d.h"
#include "host/physics3d/mesh_collider3d.h"
#include "host/physics3d/physics3d_world.h"
#include "host/physics3d/raycast3d.h"

namespace host::test {
namespace {

TEST(Physics3DContent, AYardFromAFileLoadsItsFieldsAndSettings) {
  RegisterHostTypes();
  ContentLibrary library(FLOCKWORK_FIXTURE_DIR "/physics3d");
  const ProjectSettings& project = library.project();
  EXPECT_EQ(project.gravity3D, (Vec3{0, 0, 20}));
  EXPECT_EQ(project.queryLayers, 1u | 1u << 8);
  // The world does not read the project itself: gravity, the layer matrix and the query layers
  // reach it only through this copy.
  Physics3DSettings settings;
  settings.gravity = project.gravity3D;
  settings.collides = project.collides;
  settings.queryLayers = project.queryLayers;
  Host host;
  host.SetSceneSource(&library);
  host.Provide<ContentLibrary>(&library);
  host.AddSystem(std::make_unique<Physics3DWorld>(settings));
  ASSERT_TRUE(host.LoadSceneNow("Yard"));
  // The message is evaluated only when the check fails, so list()[0] is never read from an empty
  // list.
  EXPECT_TRUE(library.problems().Empty()) << library.problems().list()[0].Text();

  auto* bone = host.scene().Find("Bone")->GetComponent<Body3D>();
  EXPECT_FLOAT_EQ(bone->mass(), 0.5f);
  EXPECT_FLOAT_EQ(bone->drag(), 0.1f);
  EXPECT_FLOAT_EQ(bone->angularDrag(), 0.2f);
  auto* capsule = host.scene().Find("Bone")->GetComponent<CapsuleCollider3D>();
  EXPECT_EQ(capsule->direction(), CapsuleCollider3D::Direction::X);
  EXPECT_EQ(capsule->attachedBody(), bone);
  auto* stick = host.scene().Find("Stick")->GetComponent<Body3D>();
  EXPECT_TRUE(stick->isKinematic());
  EXPECT_FALSE(stick->useGravity());
  EXPECT_EQ(host.scene().Find("Ramp")->GetComponent<MeshCollider3D>()->triangles().size(), 3u);

  for (int i = 0; i < 10; ++i) host.Frame(0.02f);
  // Ten steps of gravity 20 give 4, and the full ten steps of drag bring that to about 3.92. Speed
  // gained in later steps is dragged for less time, so the true value is slightly higher; the
  // tolerance covers it.
  EXPECT_NEAR(bone->velocity().z, 20 * 0.2f * std::pow(1 / (1 + 0.02f * 0.1f), 10.0f), 0.05f);
  for (int i = 0; i < 100; ++i) host.Frame(0.02f);
  EXPECT_NEAR(bone->position().z, -0.1f, 0.02f);
  // Rays look at the default layers of the project: the shadow's layer is not one of them.
  RaycastHit3D hit;
  ASSERT_TRUE(Raycast3D({6, 0, -5}, {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.collider->object().name, "Ground");
  // The same ray with an explicit mask: bit 9 replaces the default layers, so the ground is left
  // out and the shadow is found.
  ASSERT_TRUE(Raycast3D({6, 0, -5}, {0, 0, 1}, 10, hit, LayerMask{1u << 9}));
  EXPECT_EQ(hit.collider->object().name, "Shadow");
  ASSERT_TRUE(Raycast3D({3, 0, -5}, {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.collider->object().name, "Stick");
  ASSERT_TRUE(Raycast3D({10.5f, 0.5f, -5}, {0, 0, 1}, 10, hit));
  EXPECT_EQ(hit.collider->object().name, "Ramp");

  // Loaded again, the yard starts afresh: the old bodies and scenery have left the world.
  ASSERT_TRUE(host.LoadSceneNow("Yard"));
  // Loading replaces the scene's objects, so the body has to be looked up again; the pointers
  // taken before belong to the old scene.
  bone = host.scene().Find("Bone")->GetComponent<Body3D>();
  EXPECT_NEAR(bone->position().z, -2, 1e-6f);
  for (int i = 0; i < 100; ++i) host.Frame(0.02f);
  EXPECT_NEAR(bone->position().z, -0.1f, 0.02f);
}

TEST(Physics3DContent, BadGravityAndQueryLayersInTheProjectAreReported) {
  auto dir = std::filesystem::temp_directory_path() / "flockwork_project3d_test";
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the text is on disk before Load
  // opens the file. An older copy would be overwritten.
  std::ofstream(dir / "project.json") << R"({ "scenes": [], "layers": { "8": "Bones" },
    "queryLayers": ["Bones", "Nowhere", 3], "gravity3D": [0, "down", 9.81] })";
  Problems problems;
  ProjectSettings s = ProjectSettings::Load(dir / "project.json", problems);
  std::vector<std::string> lines;
  for (const auto& p : problems.list()) lines.push_back(p.Text());
  EXPECT_EQ(lines, (std::vector<std::string>{"project.json: /queryLayers/1: must name a layer",
                                             "project.json: /queryLayers/2: must name a layer",
                                             "project.json: /gravity3D: must be three numbers [x, y, z]"}));
  // Bad entries are dropped one by one: "Bones" still gives bit 8, while an unknown name and a
  // bare number add nothing. Gravity is taken whole or not at all, so one bad component rejects
  // the vector.
  EXPECT_EQ(s.queryLayers, 1u << 8);          // what could be read is kept
  EXPECT_EQ(s.gravity3D, (Vec3{0, 0, 9.81f}));  // the default stays
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace host::test
