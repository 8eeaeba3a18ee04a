/*
 * Checks how player progress is written to the save file and read back, using real files in the
 * folder of a ProgressWorld. SaveGameProgress writes the record that GameProgressData::instance
 * points to; LoadProgress copies saved values into the loader's own record and makes that one the
 * instance, so a save after a load needs no further setup. The tests cover the exact text of a
 * save, which fields a load may change, and what happens to the values, the log and the file when
 * the save is absent, unreadable or only partly usable.
 */
#include "game/progress/load_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/save_record.h"
#include "game/support/progress_world.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace game {
namespace {
using host::Log;
using test::ProgressWorld;
using test::Records;

// Level 2 follows level 1 and the bonus level follows itself: both are met twice.
void MakeCampaign(Records& r) {
  // These references are used after further AddLevel calls, so Records must keep earlier levels at
  // the same address as it grows.
  Level& one = r.AddLevel("Level1", true, -1);
  one.rewardAmount = 5;
  one.LevelName = "Meadow";
  Level& two = r.AddLevel("Level2", true, 12.3f);
  Level& bonus = r.AddLevel("Bonus", false, 0);
  bonus.IsSpecial = true;
  bonus.price = 30;
  bonus.Title = "Orchard";
  one.NextLevel = &two;
  bonus.NextLevel = &bonus;
  r.AddSkin("default_skin", true);
  r.AddSkin("gold", true, 50);
  r.progress.BonesCollected = 7;
  // The current level and skin are ones a load accepts: the skin is owned and the level exists.
  // Other values would fall back and spoil the round-trip checks.
  r.progress.currentLevel = "Level2";
  r.progress.CurrentSkin = "gold";
}

// Makes a new loader object on each call. Nothing is read until the test calls LoadProgress
// itself, so the file and the live record can be prepared first.
LoadGame& Loader(ProgressWorld& w, GameProgressData& live) {
  auto* loader = w.host.scene().CreateObject("Loader")->AddComponent<LoadGame>();
  loader->gameProgress = &live;
  return *loader;
}

// The two level fields compared after a load. Floats are compared exactly, which also requires a
// result such as 12.3f to survive being written as text.
struct LevelValues {
  bool Available;
  float result;
  bool operator==(const LevelValues&) const = default;
};
std::vector<LevelValues> LevelsOf(const GameProgressData& p) {
  std::vector<LevelValues> out;
  for (auto& l : p.AllLevels) out.push_back({l->Available, l->result});
  return out;
}
std::vector<bool> SkinsOf(const GameProgressData& p) {
  std::vector<bool> out;
  for (auto& s : p.DogSkins) out.push_back(s->available);
  return out;
}

TEST(SaveRecord, IsCompactInDeclaredOrderWithSharedLevelsWrittenOnce) {
  ProgressWorld w;
  Records r;
  MakeCampaign(r);
  // SaveGameProgress is static and takes no record, so the instance must be set before it is
  // called.
  GameProgressData::instance = &r.progress;
  LoadGame::SaveGameProgress();

  // The members between NextLevel and result for a level with default values; only Level2 has them
  // all at default.
  const std::string level = R"("icon":"","rewardAmount":0,"LevelName":"","IsCutScene":false,"IsSpecial":false,)"
                            R"("price":0,"Title":"","img_texture_preview":"",)";
  // Level2 is first met as Level1's NextLevel, so it is written in full there with "$id" 1, and
  // its own place in the list holds just a "$ref". Bonus gets "$id" 2 and refers to itself. Level1
  // has no "$id" because nothing points to it.
  const std::string older =
      R"({"AllLevels":[)"
      R"({"currentSceneName":"Level1","NextLevel":)"
      R"({"$id":"1","currentSceneName":"Level2","NextLevel":null,)" + level + R"("result":12.3,"Available":true},)"
      R"("icon":"","rewardAmount":5,"LevelName":"Meadow","IsCutScene":false,"IsSpecial":false,"price":0,)"
      R"("Title":"","img_texture_preview":"","result":-1.0,"Available":true},)"
      R"({"$ref":"1"},)"
      R"({"$id":"2","currentSceneName":"Bonus","NextLevel":{"$ref":"2"},"icon":"","rewardAmount":0,"LevelName":"",)"
      R"("IsCutScene":false,"IsSpecial":true,"price":30,"Title":"Orchard","img_texture_preview":"",)"
      R"("result":0.0,"Available":false}],)"
      R"("BonesCollected":7,"currentLevel":"Level2","CurrentSkin":"gold",)"
      R"("DogSkins":[{"SkinName":"default_skin","available":true,"price":0},)"
      R"({"SkinName":"gold","available":true,"price":50}]})";
  // The star members come last in each level, after what saves held before them.
  std::string expected = older;
  // Each match ends with the level's closing brace, so inserting at its last character puts the
  // star members just inside the object. Skins are untouched: their member is a lower-case
  // "available" and is followed by a comma.
  for (std::string at : {R"("Available":true})", R"("Available":false})"})
    for (std::size_t p = expected.find(at); p != std::string::npos; p = expected.find(at, p + at.size()))
      expected.insert(p + at.size() - 1, R"(,"starsBy":"Time","starTargets":[],"stars":0)");
  EXPECT_EQ(host::test::ReadText(w.SaveFile()), expected);

  // Read back: new records, with every "$ref" resolved to the record that carried the "$id".
  SavedProgress saved = ReadSaveRecord(nlohmann::json::parse(expected), "gameProgress");
  const auto& levels = saved.record->AllLevels;
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0]->NextLevel.get(), levels[1].get());
  EXPECT_EQ(levels[2]->NextLevel.get(), levels[2].get());
  EXPECT_EQ(levels[1]->NextLevel.get(), nullptr);
  // Reading must build separate objects, or parsing a save would overwrite the authored levels.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NE(levels[i].get(), r.levels[i].get()) << "never the assets";
  EXPECT_EQ(saved.record->DogSkins[1]->SkinName, "gold");
  // The message after << is evaluated only when the expectation fails, so front() is not called on
  // an empty log.
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();

  // A save from before the stars reads without a problem, every level at 0 stars.
  SavedProgress old = ReadSaveRecord(nlohmann::json::parse(older), "gameProgress");
  EXPECT_EQ(old.problems, 0u);
  for (auto& l : old.record->AllLevels) EXPECT_EQ(l->stars, 0);
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST(LoadGame, RestoresOnlyTheSavedProgressFieldsByPosition) {
  ProgressWorld w;
  Records r;
  MakeCampaign(r);
  GameProgressData::instance = &r.progress;
  LoadGame::SaveGameProgress();

  // The file now holds the campaign's values and memory holds different ones, in restored and
  // authored fields alike. Each expectation below therefore shows which side a value came from.
  GameProgressData& p = r.progress;
  p.BonesCollected = 99;
  p.currentLevel = "Bonus";
  p.CurrentSkin = "default_skin";
  r.levels[0]->Available = false;
  r.levels[0]->result = 3;
  r.levels[1]->result = -1;
  r.levels[2]->Available = true;
  r.levels[2]->result = 5;
  r.skins[1]->available = false;
  r.levels[0]->LevelName = "Renamed";
  r.levels[0]->rewardAmount = 100;
  r.skins[1]->price = 80;

  Records other;  // a second record that registered itself first
  // Points the instance at another record, to prove that the load fills the loader's gameProgress
  // and not whatever record is in use.
  GameProgressData::instance = &other.progress;
  Loader(w, p).LoadProgress();

  EXPECT_EQ(p.BonesCollected, 7);
  EXPECT_EQ(p.currentLevel, "Level2");
  EXPECT_EQ(p.CurrentSkin, "gold");
  EXPECT_EQ(LevelsOf(p), (std::vector<LevelValues>{{true, -1}, {true, 12.3f}, {false, 0}}));
  EXPECT_EQ(SkinsOf(p), (std::vector<bool>{true, true}));
  EXPECT_EQ(r.levels[0]->LevelName, "Renamed") << "authored fields are not restored";
  EXPECT_EQ(r.levels[0]->rewardAmount, 100);
  EXPECT_EQ(r.skins[1]->price, 80);
  EXPECT_EQ(r.levels[0]->NextLevel.get(), r.levels[1].get()) << "links stay on the assets";
  EXPECT_EQ(GameProgressData::instance.get(), &p) << "the loader's record is the one in use";
}

TEST(LoadGame, CopiesOnlyPositionsPresentInBothLists) {
  struct Case {
    int savedLevels, savedSkins;
    std::vector<LevelValues> levels;
    std::vector<bool> skins;
  };
  // With 2 saved levels and 3 live ones, positions 0 and 1 become {true, 4} and the third keeps
  // {false, -1}. With 4 saved, the fourth has no live level and is dropped.
  const std::vector<Case> cases = {
      {2, 1, {{true, 4}, {true, 4}, {false, -1}}, {true, false}},  // levels and skins added since
      {4, 3, {{true, 4}, {true, 4}, {true, 4}}, {true, true}},     // levels and skins removed since
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.savedLevels) + " saved levels");
    ProgressWorld w;
    Records saved;
    // All levels share one name, and so do all skins, so only the position in the list can pair a
    // saved entry with a live one.
    for (int i = 0; i < c.savedLevels; ++i) saved.AddLevel("Level", true, 4);
    for (int i = 0; i < c.savedSkins; ++i) saved.AddSkin("skin", true);
    GameProgressData::instance = &saved.progress;
    LoadGame::SaveGameProgress();

    Records live;
    for (int i = 0; i < 3; ++i) live.AddLevel("Level", false, -1);
    for (int i = 0; i < 2; ++i) live.AddSkin("skin", false);
    Loader(w, live.progress).LoadProgress();
    EXPECT_EQ(LevelsOf(live.progress), c.levels);
    EXPECT_EQ(SkinsOf(live.progress), c.skins);
  }
}

TEST(LoadGame, WithoutAReadableFileTheAuthoredValuesStand) {
  struct Case {
    const char* what;
    const char* text;  // nullptr: no file
  };
  const Case cases[] = {{"no file", nullptr}, {"cut off", R"({"AllLevels":[{"Available":tr)"}, {"not JSON", "\x01\xff"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgressWorld w;
    if (c.text) host::test::WriteText(w.SaveFile(), c.text);
    Records r;
    MakeCampaign(r);
    Loader(w, r.progress).LoadProgress();

    // The values are those MakeCampaign set, so a file that breaks off halfway must not leave part
    // of its content in the record.
    EXPECT_EQ(r.progress.BonesCollected, 7);
    EXPECT_EQ(LevelsOf(r.progress), (std::vector<LevelValues>{{true, -1}, {true, 12.3f}, {false, 0}}));
    EXPECT_EQ(GameProgressData::instance.get(), &r.progress);
    auto names = host::test::Names(w.dataDir);
    // Having no file is the normal state of a new player: the load logs nothing and creates
    // nothing.
    if (!c.text) {
      EXPECT_TRUE(names.empty());
      EXPECT_TRUE(Log::Lines().empty());
      continue;
    }
    // A single name means the unreadable file was renamed, not copied; gameProgress itself is
    // gone.
    ASSERT_EQ(names.size(), 1u);
    // rfind with position 0 tests for a prefix, so the rest of the name is left open.
    EXPECT_EQ(names[0].rfind("gameProgress.damaged", 0), 0u) << names[0];
    EXPECT_EQ(host::test::ReadText(w.dataDir / names[0]), c.text) << "kept as it was";
    EXPECT_TRUE(Log::Contains((w.dataDir / names[0]).string()));
  }
}

TEST(LoadGame, SkipsMembersThatAreMissingOrOfTheWrongTypeAndNamesThem) {
  ProgressWorld w;
  // Each entry is broken in its own way: a string for a bool, a "$ref" to an unknown id, a number
  // for a level, and a level without a result that links to itself.
  host::test::WriteText(w.SaveFile(), R"({"AllLevels":[{"Available":"yes","result":2.5},{"$ref":"9"},7,)"
                                      R"({"$id":"1","Available":true,"NextLevel":{"$ref":"1"}}],)"
                                      R"("BonesCollected":"lots","currentLevel":3,"CurrentSkin":"gold",)"
                                      R"("DogSkins":{"0":true}})");
  Records r;
  // The live levels start at false and -1, so a value taken from the file stands out.
  for (int i = 0; i < 4; ++i) r.AddLevel("Level", false, -1);
  r.AddSkin("default_skin", false);
  r.progress.BonesCollected = 5;
  r.progress.currentLevel = "Level1";
  Loader(w, r.progress).LoadProgress();

  // Members are judged one by one: level 0 loses its Available but keeps its result of 2.5. The
  // two unusable entries still hold their positions, so the fourth saved level reaches the fourth
  // live one.
  EXPECT_EQ(LevelsOf(r.progress), (std::vector<LevelValues>{{false, 2.5f}, {false, -1}, {false, -1}, {true, -1}}));
  EXPECT_EQ(r.progress.BonesCollected, 5);
  EXPECT_EQ(r.progress.currentLevel, "Level1");
  EXPECT_EQ(r.progress.CurrentSkin, "default_skin") << "no skin named gold: the authored skin stands";
  EXPECT_EQ(SkinsOf(r.progress), std::vector<bool>{false});
  // Each line gives the path of the member within the file, so a problem can be found in a long
  // save.
  for (const char* line : {"gameProgress: /AllLevels/0/Available: must be true or false",
                           "gameProgress: /AllLevels/1/$ref: names no \"$id\"", "gameProgress: /AllLevels/2: must be",
                           "gameProgress: /AllLevels/3/result: is missing", "gameProgress: /BonesCollected: must be a number",
                           "gameProgress: /currentLevel: must be a string", "gameProgress: /DogSkins: must be an array"})
    EXPECT_TRUE(Log::Contains(line)) << line;

  // Valid JSON of the wrong shape is read as nothing; it is not damaged, so it stays.
  Log::Clear();
  host::test::WriteText(w.SaveFile(), "[1,2]");
  // No skin is called silver, yet the name stands: with nothing read from the file, the value in
  // memory is left alone.
  r.progress.CurrentSkin = "silver";
  Loader(w, r.progress).LoadProgress();
  EXPECT_EQ(r.progress.CurrentSkin, "silver");
  EXPECT_TRUE(Log::Contains("gameProgress: /: must be an object"));
}

TEST(LoadGame, AFileReadOnlyInPartIsCopiedAsideBeforeTheNextSaveWritesOverIt) {
  // Three ways to be valid JSON and still lose something: a number written as a string, an array
  // at the top, and 1e39, which is beyond the largest float of about 3.4e38.
  const std::vector<std::string> files = {
      R"({"AllLevels":[],"BonesCollected":"120","currentLevel":"Level2","CurrentSkin":"gold","DogSkins":[]})",
      R"([])",
      R"({"AllLevels":[{"Available":true,"result":1e39}],"BonesCollected":120,"currentLevel":"Level2",)"
      R"("CurrentSkin":"gold","DogSkins":[]})",
  };
  for (const std::string& text : files) {
    SCOPED_TRACE(text);
    ProgressWorld w;
    host::test::WriteText(w.SaveFile(), text);
    Records r;
    r.AddLevel("Level1", true, 4.5f);
    Loader(w, r.progress).LoadProgress();
    EXPECT_EQ(r.progress.AllLevels[0]->result, 4.5f) << "an out-of-range time keeps the fallback";
    // Writes the record just loaded over gameProgress. Without the copy, the player's "120" or
    // 1e39 would be lost here.
    LoadGame::SaveGameProgress();

    auto names = host::test::Names(w.dataDir);
    // The index relies on Names being sorted: gameProgress is a prefix of the damaged name and so
    // comes first.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[1].rfind("gameProgress.damaged", 0), 0u) << names[1];
    EXPECT_EQ(host::test::ReadText(w.dataDir / names[1]), text) << "the player's value is kept";
    EXPECT_TRUE(Log::Contains((w.dataDir / names[1]).string()));
    EXPECT_NE(host::test::ReadText(w.SaveFile()).find("\"result\":4.5"), std::string::npos);
  }

  // A file read in full is not copied.
  ProgressWorld w;
  // The counterpart: a save the game wrote itself loads without a problem and must leave a single
  // file, or copies would pile up with every start.
  Records r;
  r.AddLevel("Level1", true, 4.5f);
  GameProgressData::instance = &r.progress;
  LoadGame::SaveGameProgress();
  Loader(w, r.progress).LoadProgress();
  EXPECT_EQ(host::test::Names(w.dataDir), std::vector<std::string>{"gameProgress"});
}

TEST(LoadGame, SavedValuesTheGameCannotUseFallBackWithALineEachAndTheFileIsKept) {
  // values replaces members of a sound file, field names the member that must fall back, and
  // expected is what the live record must then hold.
  struct Case {
    const char* what;
    nlohmann::json values;  // merged over a sound record
    const char* field;
    nlohmann::json expected;
  };
  const std::vector<Case> cases = {
      {"a path for a scene", {{"currentLevel", "../../etc/passwd"}}, "currentLevel", "Level1"},
      {"no such scene", {{"currentLevel", "NoSuchScene"}}, "currentLevel", "Level1"},
      {"a very long name", {{"currentLevel", std::string(1 << 20, 'L')}}, "currentLevel", "Level1"},
      {"a skin not owned", {{"CurrentSkin", "gold"}}, "CurrentSkin", "default_skin"},
      {"no such skin", {{"CurrentSkin", "rainbow"}}, "CurrentSkin", "default_skin"},
      {"negative bones", {{"BonesCollected", -5}}, "BonesCollected", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgressWorld w;
    // In these braces a two-item list that starts with a string becomes a member, and a list of
    // such pairs becomes an object. DogSkins holds two objects and so becomes an array.
    nlohmann::json file = {{"AllLevels", nlohmann::json::array()},
                           {"BonesCollected", 9},
                           {"currentLevel", "Level2"},
                           {"CurrentSkin", "default_skin"},
                           {"DogSkins", {{{"SkinName", "default_skin"}, {"available", true}, {"price", 0}},
                                         {{"SkinName", "gold"}, {"available", false}, {"price", 50}}}}};
    // Replaces whole top-level members; those the case does not name keep their sound values.
    file.update(c.values);
    const std::string text = file.dump();
    host::test::WriteText(w.SaveFile(), text);
    Records r;
    // The record lists only Level1, yet the sound cases expect "Level2" to be accepted, so a scene
    // name is not checked against this list.
    r.AddLevel("Level1", true, -1);
    r.AddSkin("default_skin", true);
    r.AddSkin("gold", false, 50);
    // The fallback values: a level or skin name that cannot be used leaves these in place.
    r.progress.currentLevel = "Level1";
    r.progress.CurrentSkin = "default_skin";
    Loader(w, r.progress).LoadProgress();

    // The live values as JSON, so that the case's field name can index them and compare them with
    // the file.
    const nlohmann::json live = {{"currentLevel", r.progress.currentLevel},
                                 {"CurrentSkin", r.progress.CurrentSkin},
                                 {"BonesCollected", r.progress.BonesCollected}};
    EXPECT_EQ(live[c.field], c.expected);
    // One bad value must not cost the player the others, which still have to come from the file.
    for (const char* other : {"currentLevel", "CurrentSkin", "BonesCollected"})
      if (std::string(other) != c.field && !c.values.contains(other)) {
        EXPECT_EQ(live[other], file[other]) << other;
      }
    const std::string line = std::string("gameProgress: /") + c.field;
    // Exactly one line per bad value: none would hide the loss and several would mean it is
    // reported twice.
    EXPECT_EQ(std::count_if(Log::Lines().begin(), Log::Lines().end(),
                            [&](const std::string& l) { return l.find(line) != std::string::npos; }),
              1);
    // Checked before any save, so the copy is made by the load itself.
    auto names = host::test::Names(w.dataDir);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(host::test::ReadText(w.dataDir / names[1]), text) << "the player's file is copied aside first";
    LoadGame::SaveGameProgress();
    // The long name has 1,048,576 characters; a save this small shows that the fallback was
    // written in its place.
    EXPECT_LT(host::test::ReadText(w.SaveFile()).size(), 1000u) << "nothing long is written back";
  }
}

}  // namespace
}  // namespace game
