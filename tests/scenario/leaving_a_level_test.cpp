// Leaving Level1 with the flock penned and the dog inside the corral (which does not allow
// it): going to the menu, repeating the level or quitting tears the scene down, and that must
// neither win the level nor save. Only play changes progress.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "game/autopilot/level_view.h"
#include "game/data/level.h"
#include "game/level/game_manager.h"
#include "game/missions/sheeps_inside_corral.h"
#include "game/session.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "support/run_binary.h"

namespace {

using testing_support::TempDir;

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

enum class WayOut { Menu, Repeat, Quit };

TEST(LeavingALevel, TearingTheSceneDownNeitherWinsNorSaves) {
  for (WayOut way : {WayOut::Menu, WayOut::Repeat, WayOut::Quit}) {
    SCOPED_TRACE(static_cast<int>(way));
    TempDir data("leave-data"), config("leave-config");
    game::SessionOptions o;
    o.content = FLOCKWORK_CONTENT_DIR;
    o.dataDir = data.path;
    o.configDir = config.path;
    o.seed = 5;
    auto session = std::make_unique<game::GameSession>(o);
    ASSERT_TRUE(session->Start("Level1"));
    host::Host& h = session->host();
    session->RunFrames(2);

    game::LevelView view;
    game::CorralView corral;
    ASSERT_TRUE(game::ReadFences(h, view));
    ASSERT_TRUE(game::ReadCorral(h, view, corral));
    auto* pen = h.scene().FindFirst<game::SheepsInsideCorral>();
    auto* manager = game::GameManager::instance.get();
    ASSERT_TRUE(pen && manager && !pen->AllowPlayerInside);
    game::Level* level = manager->LevelData.get();
    ASSERT_TRUE(level && level->NextLevel && !level->NextLevel->Available);

    // Every sheep on a grid inside the corral, the dog among them.
    const host::Vec2 size = corral.max - corral.min;
    std::vector<host::SceneObject*> sheep = h.scene().FindWithTag("sheep");
    const int columns = static_cast<int>(std::ceil(std::sqrt(sheep.size() + 1.0)));
    auto cell = [&](int i) {
      return host::Vec3{corral.min.x + size.x * (0.5f + i % columns) / columns,
                        corral.min.y + size.y * (0.5f + i / columns) / columns, 0};
    };
    h.scene().FindWithTag("player").at(0)->transform().SetPosition(cell(static_cast<int>(sheep.size())));
    session->RunFrames(2);
    for (std::size_t i = 0; i < sheep.size(); ++i) sheep[i]->transform().SetPosition(cell(static_cast<int>(i)));
    session->RunFrames(2);
    ASSERT_EQ(pen->current, pen->goalCount);
    ASSERT_TRUE(pen->PlayerInside);
    ASSERT_TRUE(manager->isActiveAndEnabled()) << "not won while the dog is inside";
    const std::string saved = Read(data.path / "gameProgress");
    ASSERT_FALSE(saved.empty());

    if (way == WayOut::Quit) {
      session.reset();
    } else {
      h.LoadScene(way == WayOut::Menu ? "MainMenu" : "Level1");
      session->RunFrames(1);
      EXPECT_FALSE(level->NextLevel->Available) << "the next level was unlocked on the way out";
      EXPECT_LT(level->result, 0) << "a time was recorded on the way out";
    }
    EXPECT_EQ(Read(data.path / "gameProgress"), saved) << "saved on the way out";
  }
}

}  // namespace
