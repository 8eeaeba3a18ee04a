// Every herding level of the campaign and the shop, as it ships, is won by the autopilot
// (following the level's plan where it has one). One test case per level, so that the cases
// run side by side; a level that the autopilot cannot win is not shippable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/level/game_manager.h"
#include "host/core/time.h"
#include "scenario/shipped_content.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

struct ShippedLevel {
  std::string record;  // the file name under assets/levels
  std::string scene;
};

// Every level the chapters and the shop list, except the story scenes.
std::vector<ShippedLevel> HerdingLevels() {
  const fs::path content = FLOCKWORK_CONTENT_DIR;
  std::vector<ShippedLevel> levels;
  for (const auto& entry : fs::directory_iterator(content / "assets" / "chapters")) {
    nlohmann::json chapter = nlohmann::json::parse(std::ifstream(entry.path()));
    for (const auto& ref : chapter.value("ChapterLevels", nlohmann::json::array())) {
      const fs::path file = content / ref.get<std::string>();
      nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
      if (level.value("IsCutScene", false)) continue;
      ShippedLevel l{file.stem().string(), level.value("currentSceneName", "")};
      bool seen = false;
      for (const auto& other : levels) seen = seen || other.record == l.record;
      if (!seen) levels.push_back(l);
    }
  }
  return levels;
}

void PrintTo(const ShippedLevel& l, std::ostream* os) { *os << l.scene; }

class CampaignLevel : public testing::TestWithParam<ShippedLevel> {};

TEST_P(CampaignLevel, TheAutopilotWinsIt) {
  const ShippedLevel& level = GetParam();
  TempDir data("campaign-" + level.record), config("campaign-config-" + level.record);
  auto session = testing_support::AutopilotSession(level.scene, 3, data, config);
  ASSERT_TRUE(session) << level.scene << " did not start";
  session->RunFrames(2);
  ASSERT_EQ(session->host().activeSceneName(), level.scene);
  game::GameManager* manager = game::GameManager::instance.get();
  ASSERT_TRUE(manager) << level.scene << " has no level manager";
  double won = -1;
  manager->OnWin.Add([&won] { won = host::Time::timeSinceLevelLoad(); });
  for (int f = 0; f < 60 * 300 && won < 0; ++f) session->RunFrames(1);
  EXPECT_GT(won, 0) << level.scene << " was not won in 5 minutes";
}

std::string Name(const testing::TestParamInfo<ShippedLevel>& info) { return info.param.scene; }

INSTANTIATE_TEST_SUITE_P(Shipped, CampaignLevel, testing::ValuesIn(HerdingLevels()), Name);

}  // namespace
