// The dog's skin holder in a small scene: the worn skin's model stays on, the others go, and
// without a progress record the default skin is worn with a log line.
#include "game/menus/skin_selector.h"

#include <gtest/gtest.h>

#include "game/data/game_progress_data.h"
#include "game/register.h"
#include "host/anim/animator.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace {

struct Skins : ::testing::Test {
  Skins() { game::RegisterGameTypes(); }
  ~Skins() override { game::GameProgressData::instance = nullptr; }
  // A holder with three skin models (one a level deeper) and an ornament without a controller.
  std::string WornAfterLoad() {
    host::Log::Clear();
    auto& scene = host.scene();
    host::SceneObject* holder = scene.CreateObject("Skins", nullptr, false);
    for (const char* name : {"default_skin", "spotted_skin"}) scene.CreateObject(name, holder)->AddComponent<host::Animator>();
    host::SceneObject* deeper = scene.CreateObject("Deeper", holder);
    scene.CreateObject("golden_skin", deeper)->AddComponent<host::Animator>();
    host::SceneObject* ornament = scene.CreateObject("Collar", holder);
    holder->AddComponent<game::SkinSelector>();
    scene.BringIn(*holder);
    EXPECT_TRUE(ornament->activeSelf());
    std::string worn;
    for (host::Animator* a : holder->GetComponentsInChildren<host::Animator>()) worn += a->object().name;
    return worn;
  }
  host::Host host;
};

TEST_F(Skins, TheWornSkinStaysAndAnUnknownOneLeavesNoneWithoutALogLine) {
  game::GameProgressData progress;
  game::GameProgressData::instance = &progress;
  for (const char* skin : {"spotted_skin", "golden_skin", "default_skin"}) {
    progress.CurrentSkin = skin;
    EXPECT_EQ(WornAfterLoad(), skin);
  }
  progress.CurrentSkin = "no_such_skin";
  EXPECT_EQ(WornAfterLoad(), "");
  EXPECT_TRUE(host::Log::Lines().empty());
}

TEST_F(Skins, WithoutAProgressRecordTheDefaultSkinIsWornAndSaidSo) {
  game::GameProgressData::instance = nullptr;
  EXPECT_EQ(WornAfterLoad(), "default_skin");
  EXPECT_TRUE(host::Log::Contains("Using default skin, because of exception: "));
}

}  // namespace
