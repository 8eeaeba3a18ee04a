// The whole game as a player meets it, played by the autopilot from a fresh profile: the title
// card, the menu's New game, every level and story scene of the chain the records lay out
// (from the scene a new game starts with, along each NextLevel), the ending and its credits,
// and back to the menu. Every level is won on the way, and the save holds the stars and the
// bones they paid.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/autopilot/autopilot.h"
#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/autopilot/autopilot_system.h"
#include "game/data/game_progress_data.h"
#include "game/progress/stars.h"
#include "game/session.h"
#include "host/core/log.h"
#include "support/run_binary.h"
#include "scenario/shipped_content.h"

namespace {

using testing_support::TempDir;

// The scenes a new game plays, in order, from the records alone.
std::vector<game::Level*> StoryChain(host::Host& h) {
  std::string first = h.sceneSource()->SceneName(1);
  game::Level* level = nullptr;
  for (auto& l : game::GameProgressData::instance->AllLevels)
    if (l && l->currentSceneName == first) level = l.get();
  std::vector<game::Level*> chain;
  std::set<game::Level*> met;
  for (; level && met.insert(level).second; level = level->NextLevel.get()) chain.push_back(level);
  return chain;
}

// The scenes loaded, in order; a level loaded again straight after itself (a Retry after a loss,
// as a player presses it) counts once, and `retries` says how often that happened.
std::vector<std::string> ScenesLoaded(int& retries) {
  std::vector<std::string> scenes;
  const std::string prefix = "Loaded scene '";
  retries = 0;
  for (const std::string& line : host::Log::Lines()) {
    if (line.rfind(prefix, 0) != 0) continue;
    std::string scene = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    if (!scenes.empty() && scenes.back() == scene) ++retries;
    else scenes.push_back(scene);
  }
  return scenes;
}

TEST(Campaign, TheAutopilotPlaysFromTheTitleCardToTheCreditsAndBackToTheMenu) {
  TempDir data("campaign-data"), config("campaign-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  o.seed = 3;
  host::Log::Clear();
  game::GameSession session(o);
  const auto* pilot = game::InstallAutopilot(session.host(), game::AutopilotHands::Finger, true);
  ASSERT_TRUE(session.Start());
  host::Host& h = session.host();
  ASSERT_NE(pilot->menus(), nullptr);

  // A level the autopilot cannot win would hold the run there: each scene gets ten minutes.
  std::string scene;
  double since = 0;
  for (double t = 0; t < 4 * 3600 && !pilot->menus()->done(); t += 1.0) {
    session.RunSeconds(1.0);
    if (h.activeSceneName() != scene) {
      scene = h.activeSceneName();
      since = t;
    }
    ASSERT_LT(t - since, 600) << "stuck in " << scene;
  }
  ASSERT_TRUE(pilot->menus()->done()) << "the menu never showed the finished campaign";

  std::vector<game::Level*> chain = StoryChain(h);
  ASSERT_GE(chain.size(), 3u);
  std::vector<std::string> expected = {"Intro", "MainMenu"};
  for (game::Level* l : chain) expected.push_back(l->currentSceneName);
  expected.push_back("MainMenu");
  int retries = 0;
  EXPECT_EQ(ScenesLoaded(retries), expected);
  EXPECT_LE(retries, 4) << "levels lost or given up and started again";
  EXPECT_TRUE(chain.back()->NextLevel == nullptr) << "the story ends in a scene that leads nowhere";

  // Every scene won or seen, with its stars; the bones are what those stars pay.
  int bones = 0;
  for (game::Level* l : chain) {
    SCOPED_TRACE(l->currentSceneName);
    EXPECT_GT(l->result, 0);
    // A story scene seen earns all its stars; a level as many as its time (or wolves) earned.
    if (l->IsCutScene) {
      EXPECT_EQ(l->stars, 3);
    }
    bones += game::BonesForStars(*l, l->stars);
  }
  auto* progress = game::GameProgressData::instance.get();
  EXPECT_EQ(progress->BonesCollected, bones);
  std::ifstream in(data.path / "gameProgress");
  auto saved = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  EXPECT_EQ(saved["BonesCollected"], bones);
  EXPECT_EQ(saved["currentLevel"], chain.back()->currentSceneName);
  int starred = 0;
  for (game::Level* l : chain) starred += l->IsCutScene ? 0 : (l->stars > 0);
  EXPECT_GT(starred, 0) << "the autopilot earns stars";
}

}  // namespace

namespace {

// The shop's prices against what one pass of the campaign pays (content/notes/economy.md):
// two stars everywhere buy the first bonus level and the cheapest skin, three stars everywhere
// the whole shop. Read from the records, so it holds for every level added to the chain.
TEST(Campaign, OnePassAtTwoStarsBuysTheFirstBonusLevelAndASkinAndAtThreeStarsTheWholeShop) {
  TempDir data("economy-data"), config("economy-config");
  game::SessionOptions o;
  testing_support::UseShippedContent(o, data, config);
  game::GameSession session(o);
  ASSERT_TRUE(session.Start());
  std::vector<game::Level*> chain = StoryChain(session.host());
  ASSERT_FALSE(chain.empty());
  int two = 0, three = 0;
  for (game::Level* l : chain) {
    two += game::BonesForStars(*l, 2);
    three += game::BonesForStars(*l, 3);
  }
  auto* progress = game::GameProgressData::instance.get();
  std::vector<int> bonus, skins;
  for (auto& l : progress->AllLevels)
    if (l && l->IsSpecial) bonus.push_back(l->price);
  for (auto& s : progress->DogSkins)
    if (s && !s->available) skins.push_back(s->price);
  ASSERT_FALSE(bonus.empty());
  ASSERT_GE(skins.size(), 5u) << "six skins, the classic one free";
  int whole = 0;
  for (int p : bonus) whole += p;
  for (int p : skins) whole += p;
  EXPECT_GE(two, bonus.front() + *std::min_element(skins.begin(), skins.end()));
  EXPECT_GE(three, whole);
}

}  // namespace
