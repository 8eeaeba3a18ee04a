/*
 * Checks which progress record the static instance names, first with records made by hand and then
 * with one loaded through the content library.
 */
#include "game/data/game_progress_data.h"

#include <gtest/gtest.h>

#include "game/support/progress_world.h"

namespace game {
namespace {

TEST(GameProgressData, TheFirstLiveRecordRegistersItselfAndIsNotReplaced) {
  GameProgressData::instance = nullptr;
  // On the heap, so that the test can destroy it while instance still refers to it.
  auto first = std::make_unique<GameProgressData>();
  GameProgressData second;
  first->InitSelf();
  second.InitSelf();
  EXPECT_EQ(GameProgressData::instance.get(), first.get());

  first.reset();
  EXPECT_EQ(GameProgressData::instance.get(), nullptr) << "a destroyed record reads as none";
  second.InitSelf();
  EXPECT_EQ(GameProgressData::instance.get(), &second);
  GameProgressData::instance = nullptr;
}

TEST(GameProgressData, ALoadedAssetRegistersItselfAndSharesItsLevels) {
  test::ProgressWorld w;
  auto* progress = w.content.GetAsset<GameProgressData>("assets/progress.json");
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(GameProgressData::instance.get(), progress);
  ASSERT_EQ(progress->AllLevels.size(), 3u);
  // Pointers are compared, not contents: a link between levels, the list and a lookup by path must
  // all give one object.
  EXPECT_EQ(progress->AllLevels[0]->NextLevel.get(), progress->AllLevels[1].get());
  EXPECT_EQ(w.content.GetAsset<Level>("assets/levels/cutscene1.json"), progress->AllLevels[1].get());
  EXPECT_TRUE(w.content.problems().Empty()) << w.content.problems().list().front().Text();
}

}  // namespace
}  // namespace game
