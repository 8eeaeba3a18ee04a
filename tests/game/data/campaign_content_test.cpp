// The shipped campaign: every record loads cleanly and the records fit together.
#include <gtest/gtest.h>

#include <set>

#include "game/data/chapter.h"
#include "game/data/game_progress_data.h"
#include "game/register.h"
#include "host/content/content_library.h"

namespace game {
namespace {

TEST(CampaignContent, RecordsLoadAndFitTogether) {
  RegisterGameTypes();
  GameProgressData::instance = nullptr;
  host::ContentLibrary content(FLOCKWORK_CONTENT_DIR);
  auto* progress = content.GetAsset<GameProgressData>("assets/progress.json");
  ASSERT_NE(progress, nullptr);
  for (auto& p : content.problems().list())
    EXPECT_NE(p.file.rfind("assets/", 0), 0u) << p.Text();

  std::set<const Level*> listed;
  for (auto& l : progress->AllLevels) {
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->currentSceneName.empty()) << l->path();
    EXPECT_LT(l->result, 0) << l->path() << ": a new player has no times";
    listed.insert(l.get());
  }
  EXPECT_EQ(listed.size(), progress->AllLevels.size()) << "each level once";
  // A new player starts where currentLevel says (the tutorial, appended after the levels it leads to).
  const Level* first = nullptr;
  for (auto& l : progress->AllLevels)
    if (l->currentSceneName == progress->currentLevel) first = l.get();
  ASSERT_NE(first, nullptr) << progress->currentLevel << " is not in AllLevels";
  EXPECT_TRUE(first->Available);

  // The story chain from the first level reaches every level that is not a bonus level.
  std::set<const Level*> chained;
  for (const Level* l = first; l && chained.insert(l).second; l = l->NextLevel.get())
    EXPECT_TRUE(listed.count(l)) << l->path() << " is not in AllLevels";
  for (const Level* l : listed)
    if (!l->IsSpecial) {
      EXPECT_TRUE(chained.count(l)) << l->path() << " is never reached";
    }
  // Only the story's last scene, its ending, leads nowhere.
  for (const Level* l : chained)
    if (l->IsCutScene && !l->NextLevel) {
      EXPECT_EQ(l->currentSceneName, "Ending") << l->path() << ": a cutscene needs a next level";
    }

  for (const char* path : {"assets/chapters/chapter1.json", "assets/chapters/chapter2.json"}) {
    auto* chapter = content.GetAsset<Chapter>(path);
    ASSERT_NE(chapter, nullptr) << path;
    for (auto& l : chapter->ChapterLevels) EXPECT_TRUE(listed.count(l.get())) << path;
  }

  bool wornAndOwned = false;
  for (auto& s : progress->DogSkins) {
    ASSERT_TRUE(s);
    if (s->SkinName == progress->CurrentSkin) wornAndOwned = s->available;
  }
  EXPECT_TRUE(wornAndOwned) << "a new player owns the skin it wears";

  nlohmann::json storage;
  host::Problems problems;
  ASSERT_TRUE(content.ReadJson("config/storage.json", storage, problems));
  EXPECT_EQ(storage.value("savePassPhrase", std::string()).size(), 45u);
  GameProgressData::instance = nullptr;
}

}  // namespace
}  // namespace game
