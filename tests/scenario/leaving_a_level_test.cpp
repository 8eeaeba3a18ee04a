// Leaving Level1 with the flock penned and the dog inside the corral (which does not allow
// it): going to the menu, repeating the level or quitting tears the scene down, and that must
// neither win the level nor save. Only play changes progress.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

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

// A copy of the content whose Level1 lists the flock last, after the dog: torn down in that
// order, the dog leaves the corral while every sheep still stands in it.
std::filesystem::path FlockLast(const TempDir& dir) {
  const std::filesystem::path root = dir.path / "content";
  std::filesystem::copy(FLOCKWORK_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
  auto scene = nlohmann::ordered_json::parse(Read(root / "scenes/Level1.json"));
  auto& objects = scene["objects"];
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i].value("name", "") == "Flock") {
      objects.push_back(objects[i]);
      objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  std::ofstream(root / "scenes/Level1.json", std::ios::trunc) << scene.dump(1);
  return root;
}

TEST(LeavingALevel, TearingTheSceneDownNeitherWinsNorSaves) {
  TempDir copy("leave-content");
  const std::filesystem::path flockLast = FlockLast(copy);
  for (int round = 0; round < 6; ++round) {
    const WayOut way = static_cast<WayOut>(round % 3);
    const bool shipped = round < 3;
    SCOPED_TRACE(std::string(shipped ? "shipped order, " : "flock last, ") + "way out " + std::to_string(round % 3));
    TempDir data("leave-data"), config("leave-config");
    game::SessionOptions o;
    o.content = shipped ? std::filesystem::path(FLOCKWORK_CONTENT_DIR) : flockLast;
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
