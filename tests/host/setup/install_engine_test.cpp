// A host wired the way the game wires it, over a small content folder with its own layers,
// step and gravity; and the state hash of what it runs.
#include <gtest/gtest.h>

#include "host/anim/animation_library.h"
#include "host/audio/audio_system.h"
#include "host/content/content_library.h"
#include "host/content/content_root.h"
#include "host/core/host.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/input/input_system.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/circle_collider2d.h"
#include "host/physics2d/physics_world.h"
#include "host/physics3d/body3d.h"
#include "host/physics3d/physics3d_world.h"
#include "host/render/draw_system.h"
#include "host/setup/host_types.h"
#include "host/setup/install_engine.h"
#include "host/setup/state_hash.h"

namespace host {
namespace {

// Member order matters: the host is given raw pointers to library, so library is declared first
// and destroyed last. The destructor empties engine while both the host and the library still
// exist.
struct Yard {
  explicit Yard(const DisplayOptions& display = DisplayOptions::Headless()) : library(FLOCKWORK_FIXTURE_DIR "/physics3d") {
    RegisterHostTypes();
    host.SetSceneSource(&library);
    host.Provide<ContentLibrary>(&library);
    engine = InstallEngine(host, library.project(), display);
  }
  ~Yard() { engine = {}; }
  void Frames(int n) {
    // Each frame lasts 0.02 s, the same as the project's fixed step, so ten frames stand for 0.2 s
    // of play.
    for (int i = 0; i < n; ++i) host.Frame(0.02f);
  }
  ContentLibrary library;
  Host host;
  InstalledEngine engine;
};

TEST(InstallEngine, WiresPhysicsStepLayersAndGravityFromTheProject) {
  Yard y;
  EXPECT_FLOAT_EQ(y.host.clock().fixedDeltaTime, 0.02f);
  auto* world2D = y.host.Get<Physics2DWorld>();
  auto* world3D = y.host.Get<Physics3DWorld>();
  ASSERT_NE(world2D, nullptr);
  ASSERT_NE(world3D, nullptr);
  // Layer n is bit n: 1 for layer 0 plus 256 for layer 8 gives 257. Since the masks are compared
  // for equality, layer 9, "Ghosts" (512), must be left out of queries.
  const std::uint32_t general = 1u << 0, bones = 1u << 8;
  // The two settings types differ, and a braced list in a range-for needs a single element type,
  // hence the casts to their shared LayerTable.
  for (const LayerTable* t : {static_cast<const LayerTable*>(&world2D->settings()),
                              static_cast<const LayerTable*>(&world3D->settings())}) {
    EXPECT_EQ(t->layerNames[8], "Bones");
    EXPECT_EQ(t->layerNames[9], "Ghosts");
    EXPECT_EQ(t->queryLayers, general | bones);
  }
  EXPECT_FLOAT_EQ(world3D->settings().gravity.z, 20);
  // The host hands out the very object that engine owns, not a second one, so it is valid only as
  // long as engine holds it.
  EXPECT_EQ(y.host.Get<AnimationLibrary>(), y.engine.animations.get());
  EXPECT_EQ(ContentRoot(), FLOCKWORK_FIXTURE_DIR "/physics3d");
  ASSERT_NE(y.engine.presentation, nullptr);
  EXPECT_NE(y.host.Get<InputSystem>(), nullptr);
  ASSERT_NE(y.host.Get<AudioSystem>(), nullptr);
  EXPECT_FALSE(y.host.Get<AudioSystem>()->deviceOpen()) << "only a window is heard";
  EXPECT_EQ(y.engine.presentation->painter(), nullptr) << "headless draws nothing";
}

TEST(InstallEngine, AnOffscreenDisplayDrawsWithItsPainter) {
  Yard y(DisplayOptions::Offscreen(160, 90));
  ASSERT_NE(y.engine.presentation, nullptr);
  ASSERT_NE(y.engine.presentation->painter(), nullptr);
  // The draw system and the presentation must share one painter, compared here by address.
  EXPECT_EQ(y.host.Get<WorldDrawSystem>()->painter(), y.engine.presentation->painter());
  EXPECT_FALSE(y.host.Get<AudioSystem>()->deviceOpen());
}

TEST(StateHash, TheSameRunHashesAlikeAndAnyChangeInWhatItCoversShows) {
  // Every call builds a fresh Yard, so no state carries over between runs. The change comes after
  // the last frame, so the hash must pick up the altered value itself, not its later effects.
  auto hashAfter = [](int frames, const std::function<void(Yard&)>& change) {
    Yard y;
    // EXPECT rather than ASSERT, because a fatal gtest assertion needs a function returning void
    // and this lambda returns the hash.
    EXPECT_TRUE(y.host.LoadSceneNow("Yard"));
    SceneObject* sheep = y.host.scene().CreateObject("Sheep");
    sheep->AddComponent<Body2D>();
    sheep->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    y.Frames(frames);
    if (change) change(y);
    return StateHashHex(y.host);
  };
  const std::string base = hashAfter(10, nullptr);
  EXPECT_EQ(base, hashAfter(10, nullptr));
  // Sixteen hex digits make a 64-bit hash, leading zeros included.
  EXPECT_EQ(base.size(), 16u);
  struct Case {
    const char* what;
    int frames;
    std::function<void(Yard&)> change;
  };
  // Each row differs from the base run in one respect: the first by an eleventh frame, the others
  // by one edit after ten frames. The edits look objects up by name, so "Bone" and "Shadow" must
  // exist in the loaded scene.
  const Case cases[] = {
      {"one more frame of a falling bone", 11, nullptr},
      {"a 2D body's velocity", 10, [](Yard& y) { y.host.scene().Find("Sheep")->GetComponent<Body2D>()->SetVelocity({0, 1}); }},
      {"a 3D body's velocity", 10, [](Yard& y) { y.host.scene().Find("Bone")->GetComponent<Body3D>()->SetVelocity({1, 0, 0}); }},
      {"an object's active flag", 10, [](Yard& y) { y.host.scene().Find("Shadow")->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NE(hashAfter(c.frames, c.change), base);
  }
}

}  // namespace
}  // namespace host
