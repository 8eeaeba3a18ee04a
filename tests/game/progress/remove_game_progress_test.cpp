/*
 * Checks that enabling the RemoveGameProgress component puts the record, the settings and the save
 * file back to a new player's state, after which the component switches itself off and can be
 * enabled again. The second test runs saving, loading and erasing without stores or references,
 * where each step must log what it lacks and let the rest go on.
 */
#include "game/progress/remove_game_progress.h"

#include <gtest/gtest.h>

#include "game/progress/load_game.h"
#include "game/support/progress_world.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace game {
namespace {
using host::Log;
using test::ProgressWorld;
using test::Records;

// Added to an inactive object so the fields are set before the first enable.
RemoveGameProgress& Eraser(host::Host& host) {
  host::SceneObject* o = host.scene().CreateObject("Erase button");
  o->SetActive(false);
  return *o->AddComponent<RemoveGameProgress>();
}

TEST(RemoveGameProgress, RestoresANewPlayersStateEachTimeItIsEnabled) {
  ProgressWorld w;
  Records r;
  // Every level and skin that must end up locked or without a result starts the other way where it
  // can, so a reset that skips one shows.
  Level& first = r.AddLevel("Level1", true, 10);
  r.AddLevel("Level2", true, 20);
  r.AddLevel("Level3", false, -1);
  DogSkin& plain = r.AddSkin("default_skin", true);
  r.AddSkin("gold", true, 50);
  r.progress.BonesCollected = 40;
  r.progress.CurrentSkin = "gold";
  r.progress.currentLevel = "Level3";
  GameProgressData::instance = &r.progress;
  LoadGame::SaveGameProgress();
  // A file the game did not write, in a folder of its own; it must survive both erases.
  host::test::WriteText(w.dataDir / "other" / "file", "x");
  w.settings.SetFloat("joystick_size", 0.8f);
  w.settings.SetInt("privacykey", 1);

  RemoveGameProgress& erase = Eraser(w.host);
  erase.progressData = &r.progress;
  erase.FirstLevel = &first;
  erase.DefaultSkin = &plain;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass ? "second erase" : "first erase");
    Log::Clear();
    // The first erase comes from activating the object. Afterwards the object is active but the
    // component is off, so only enabling the component starts the second.
    if (pass == 0) erase.object().SetActive(true);
    else erase.SetEnabled(true);

    for (auto& l : r.levels) EXPECT_EQ(l->result, -1);
    EXPECT_TRUE(r.levels[0]->Available);
    EXPECT_FALSE(r.levels[1]->Available);
    EXPECT_FALSE(r.levels[2]->Available);
    EXPECT_TRUE(r.skins[0]->available);
    EXPECT_FALSE(r.skins[1]->available);
    EXPECT_EQ(r.progress.CurrentSkin, "default_skin");
    EXPECT_EQ(r.progress.currentLevel, "Level1");
    EXPECT_EQ(r.progress.BonesCollected, 0);
    EXPECT_FALSE(erase.enabled());
    EXPECT_TRUE(Log::Contains("All Data Removed. Setting everything to default."));

    // A new store reads the settings from disk, which proves that the reset was written and not
    // just made in memory.
    host::SettingsStore reread(w.configDir);
    EXPECT_EQ(reread.GetFloat("joystick_size"), 0.5f);
    EXPECT_FALSE(reread.HasKey("privacykey"));
    EXPECT_EQ(host::test::Names(w.dataDir), (std::vector<std::string>{"gameProgress", "other"}))
        << "only the game's own files are erased";
    // The erase also saves: the file holds the reset record, so the next start does not bring the
    // old progress back.
    auto saved = w.saves.Load("gameProgress");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["BonesCollected"], 0);
    EXPECT_EQ((*saved)["AllLevels"][1]["result"], -1.0);

    // Makes the record and settings dirty again, so the second pass has something to erase.
    r.progress.BonesCollected = 12;
    r.skins[1]->available = true;
    w.settings.SetInt("privacykey", 1);
  }
}

TEST(ProgressStorage, MissingReferencesAndServicesAreLoggedAndSkipped) {
  host::Host bare;  // no stores, no content
  Log::Clear();
  GameProgressData::instance = nullptr;
  LoadGame::SaveGameProgress();
  EXPECT_TRUE(Log::Contains("no progress record in use"));

  auto* loader = bare.scene().CreateObject("Loader")->AddComponent<LoadGame>();
  loader->LoadProgress();
  EXPECT_TRUE(Log::Contains("LoadGame on 'Loader': gameProgress is not set"));
  Records r;
  r.AddLevel("Level1", false, -1);
  loader->gameProgress = &r.progress;
  loader->LoadProgress();
  EXPECT_TRUE(Log::Contains("no save-file store"));
  // The record becomes the one in use even when there is no store to read from.
  EXPECT_EQ(GameProgressData::instance.get(), &r.progress);

  Log::Clear();
  RemoveGameProgress& erase = Eraser(bare);
  erase.object().SetActive(true);
  // Nothing is set and no store exists, so finding all these lines shows that the erase carries on
  // past each absent piece to the end.
  for (const char* line : {"no settings store", "no save-file store", "All Data Removed.", "progressData is not set",
                           "FirstLevel is not set", "DefaultSkin is not set", "progress not saved"})
    EXPECT_TRUE(Log::Contains(line)) << line;
  EXPECT_FALSE(erase.enabled());
  // The instance still points at r, which is destroyed when the test ends.
  GameProgressData::instance = nullptr;
}

}  // namespace
}  // namespace game
