// The autopilot plays through the finger's path only: it keeps off the screen where there is no
// level, picks Level1 up after the scene loads, drives the flock in, fetches the bones the
// farmer throws and lets go once the level is over.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/stars.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/input/input.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

TEST(Autopilot, IdlesInTheMenuThenWinsLevel1ThroughTheJoystick) {
  TempDir data("autopilot-data"), config("autopilot-config");
  auto session = testing_support::AutopilotSession("MainMenu", 4, data, config);
  ASSERT_TRUE(session);
  host::Host& h = session->host();

  // No dog, no corral: no finger.
  for (int i = 0; i < 60; ++i) {
    h.Frame(1.0f / 60.0f);
    ASSERT_FALSE(host::Input::PointerHeld()) << "frame " << i;
  }
  EXPECT_FALSE(host::Log::Contains("Autopilot:"));

  h.LoadScene("Level1");
  h.Frame(1.0f / 60.0f);
  ASSERT_EQ(h.activeSceneName(), "Level1");
  int held = 0, frames = 0;
  for (; frames < 60 * 240 && !testing_support::LevelEnded(); ++frames) {
    h.Frame(1.0f / 60.0f);
    held += host::Input::PointerHeld() ? 1 : 0;
  }
  ASSERT_TRUE(testing_support::LevelEnded()) << "not won after 240 s";
  // The finger was down the whole way, bar the frame it took to put it down.
  EXPECT_GE(held, frames - 3);
  // It comes up once the level is over.
  for (int i = 0; i < 3; ++i) h.Frame(1.0f / 60.0f);
  EXPECT_FALSE(host::Input::PointerHeld());

  // One line per switch: collecting and driving alternate, starting with the first decision.
  std::vector<std::string> modes;
  for (const std::string& line : host::Log::Lines())
    if (line.rfind("Autopilot: ", 0) == 0) modes.push_back(line);
  ASSERT_FALSE(modes.empty());
  for (std::size_t i = 0; i < modes.size(); ++i) {
    EXPECT_TRUE(modes[i] == "Autopilot: collecting" || modes[i] == "Autopilot: driving" ||
                modes[i] == "Autopilot: fetching")
        << modes[i];
    if (i > 0) {
      EXPECT_NE(modes[i], modes[i - 1]);
    }
  }

  std::ifstream in(data.path / "gameProgress");
  auto saved = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_GT(saved["AllLevels"][0]["result"].get<double>(), 0);
  // The win ended only once the dog had fetched every bone the farmer threw.
  EXPECT_EQ(modes.back(), "Autopilot: fetching");
  // A first win pays what its stars are worth.
  game::Level level1;
  level1.rewardAmount = saved["AllLevels"][0]["rewardAmount"];
  EXPECT_EQ(saved["BonesCollected"], game::BonesForStars(level1, saved["AllLevels"][0]["stars"]));
}

}  // namespace
