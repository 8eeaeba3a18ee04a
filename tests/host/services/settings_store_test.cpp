/*
 * Checks a store of typed numbers kept together in one settings.json, where each key maps to an
 * object that names its kind, such as {"int": 1}. A change is on disk once the setter returns:
 * several cases open another store while the first is alive and read the new value there. Other
 * cases write the file by hand and then open a store, to see what it keeps, what it moves aside
 * and what it logs.
 */
#include "host/services/settings_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/core/log.h"
#include "host/services/test_folder.h"

namespace host {
namespace {
namespace fs = std::filesystem;
using test::Names;
using test::ReadText;
using test::WriteText;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::Clear(); }
  test::TempFolder temp;
  // Only the path is shared. Each case opens its own stores, because what lies on disk at that
  // moment is what it tests.
  fs::path config = temp.root() / "config" / "flockwork";
};

TEST_F(SettingsStoreTest, ValuesPersistAcrossInstances) {
  {
    SettingsStore settings(config);
    EXPECT_FALSE(fs::exists(config)) << "nothing is created before the first change";
    settings.SetFloat("joystick_size", 0.1f);
    settings.SetInt("privacykey", 1);
    settings.SetInt("low", std::numeric_limits<int>::min());
    settings.SetInt("high", std::numeric_limits<int>::max());
  }
  EXPECT_EQ(Names(config), std::vector<std::string>{"settings.json"});
  SettingsStore settings(config);
  // Compared exactly: 0.1 has no exact binary form, so the file must hold enough digits to give
  // back the very same float.
  EXPECT_EQ(settings.GetFloat("joystick_size"), 0.1f);
  EXPECT_EQ(settings.GetInt("privacykey"), 1);
  EXPECT_EQ(settings.GetInt("low"), std::numeric_limits<int>::min());
  EXPECT_EQ(settings.GetInt("high"), std::numeric_limits<int>::max());
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SettingsStoreTest, AnIntReadsAsAFloatButAFloatNotAsAnInt) {
  SettingsStore settings(config);
  settings.SetInt("privacykey", 3);
  settings.SetFloat("joystick_size", 0.5f);
  EXPECT_EQ(settings.GetFloat("privacykey", -1.f), 3.f);
  // The default of -1 shows that the stored 0.5 was refused; cutting it down to a whole number
  // would have given 0.
  EXPECT_EQ(settings.GetInt("joystick_size", -1), -1);
  EXPECT_EQ(settings.GetInt("missing"), 0);
  EXPECT_EQ(settings.GetFloat("missing", 2.5f), 2.5f);
  EXPECT_TRUE(settings.HasKey("joystick_size"));
  EXPECT_FALSE(settings.HasKey("missing"));

  settings.SetFloat("privacykey", 2.f);  // a key holds one value: the new type replaces the old
  // 2.0 is a whole number and is still refused: the stored kind decides, not the value.
  EXPECT_EQ(settings.GetInt("privacykey", -1), -1);
  EXPECT_EQ(SettingsStore(config).GetFloat("privacykey"), 2.f);

  // A size written by hand as a whole number keeps the ring on screen.
  WriteText(config / "settings.json", R"({"joystick_size": {"int": 1}, "other": {"float": 2}})");
  SettingsStore edited(config);
  EXPECT_EQ(edited.GetFloat("joystick_size"), 1.f);
  // The reverse case: a number written without a decimal point under "float" is accepted as a
  // float.
  EXPECT_EQ(edited.GetFloat("other"), 2.f);
}

TEST_F(SettingsStoreTest, TemporaryFilesOfAKilledWriteAreRemovedAtStart) {
  // The unnamed store is gone at the end of this statement and leaves a good settings.json behind.
  SettingsStore(config).SetInt("privacykey", 1);
  WriteText(config / ".settings.json.flockwork-tmp-q1w2e3", "{");
  EXPECT_EQ(SettingsStore(config).GetInt("privacykey"), 1);
  EXPECT_EQ(Names(config), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsStoreTest, DeleteAllForgetsEveryKeyOnDiskToo) {
  SettingsStore settings(config);
  settings.SetInt("privacykey", 1);
  settings.SetFloat("joystick_size", 0.5f);
  settings.DeleteAll();
  EXPECT_FALSE(settings.HasKey("privacykey"));
  // The first store is still open here, so the deletion must have reached the disk by the time
  // DeleteAll returned.
  SettingsStore reopened(config);
  EXPECT_FALSE(reopened.HasKey("privacykey"));
  EXPECT_FALSE(reopened.HasKey("joystick_size"));
}

TEST_F(SettingsStoreTest, NumbersJsonCannotHoldAreRefusedSoTheFileStaysReadable) {
  SettingsStore settings(config);
  settings.SetFloat("joystick_size", 0.5f);
  // JSON has no way to write either value, so storing one would spoil the entry for the next
  // start.
  for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
    Log::Clear();
    // One key already has a value and the other is new: a refusal must keep the old 0.5 and must
    // not create "fresh".
    settings.SetFloat("joystick_size", bad);
    settings.SetFloat("fresh", bad);
    EXPECT_TRUE(Log::Contains("joystick_size"));
  }
  // A key becomes JSON text as well, so one that is not UTF-8 is refused like a bad number.
  settings.SetInt("bad\xff", 1);
  EXPECT_FALSE(settings.HasKey("fresh"));
  EXPECT_FALSE(settings.HasKey("bad\xff"));
  Log::Clear();
  EXPECT_EQ(SettingsStore(config).GetFloat("joystick_size"), 0.5f);
  EXPECT_TRUE(Log::Lines().empty()) << "the file was not damaged";
}

TEST_F(SettingsStoreTest, AFileThatIsNotAnObjectIsMovedAsideAndTheStoreStartsEmpty) {
  const std::vector<std::string> damaged = {
      "{\"privacykey\": {\"int\": 1}",          // cut short
      "[1, 2]",                                 // not an object
      "{\"joystick_size\": {\"float\": 1e400}}",  // beyond a double: the parser itself refuses it
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    Log::Clear();
    WriteText(config / "settings.json", text);
    // Includes settings.json itself, so the one name added later is that of the moved copy.
    const std::vector<std::string> before = Names(config);
    SettingsStore settings(config);
    EXPECT_FALSE(settings.HasKey("privacykey"));
    EXPECT_FALSE(settings.HasKey("joystick_size"));
    // Nothing has been set yet: opening and reading are enough to move the file aside.
    EXPECT_FALSE(fs::exists(config / "settings.json"));
    const std::string moved = test::AddedName(before, Names(config));
    EXPECT_EQ(moved.rfind("settings.json.damaged", 0), 0u) << moved;
    EXPECT_TRUE(Log::Contains((config / moved).string()));
    EXPECT_EQ(ReadText(config / moved), text);
  }
  EXPECT_EQ(Names(config).size(), damaged.size()) << "no damaged file overwrote another";

  SettingsStore settings(config);
  // The damaged file is out of the way, so the store can write a new one under the usual name.
  settings.SetInt("privacykey", 1);
  EXPECT_EQ(SettingsStore(config).GetInt("privacykey"), 1);
}

TEST_F(SettingsStoreTest, ABadEntryIsLeftOutAndTheGoodOnesKept) {
  // 1e39 fits a double but not a float, whose largest value is about 3.4e38. The last entry names
  // two kinds, so neither can be chosen.
  const std::vector<std::string> badEntries = {
      R"({"int": 1.5})",          // not whole
      R"({"int": 99999999999})",  // beyond int
      R"(1)",                     // without its kind
      R"({"float": "big"})",
      R"({"float": 1e39})",       // beyond float
      R"({"float": 1, "int": 1})",
  };
  for (const std::string& entry : badEntries) {
    SCOPED_TRACE(entry);
    Log::Clear();
    // Clears the copies of earlier rounds, so that exactly two files are expected below.
    fs::remove_all(config);
    // The bad entry stands between two good ones, so reading has to carry on past it.
    const std::string text = R"({"joystick_size": {"float": 0.75}, "bad": )" + entry + R"(, "privacykey": {"int": 1}})";
    WriteText(config / "settings.json", text);
    SettingsStore settings(config);
    EXPECT_EQ(settings.GetFloat("joystick_size"), 0.75f);
    EXPECT_EQ(settings.GetInt("privacykey"), 1);
    EXPECT_FALSE(settings.HasKey("bad"));
    EXPECT_TRUE(Log::Contains("\"bad\""));

    // The file as it was is kept before the next write leaves the bad entry out.
    const std::vector<std::string> names = Names(config);
    ASSERT_EQ(names.size(), 2u);
    // The names are sorted and settings.json is a prefix of the copy's name, so the copy comes
    // second.
    EXPECT_EQ(names[1].rfind("settings.json.damaged", 0), 0u) << names[1];
    EXPECT_EQ(ReadText(config / names[1]), text);
    // This write replaces settings.json without the bad entry; the copy must keep the original
    // text all the same.
    settings.SetInt("privacykey", 2);
    EXPECT_EQ(ReadText(config / names[1]), text);
    EXPECT_EQ(SettingsStore(config).GetFloat("joystick_size"), 0.75f);
  }
}

}  // namespace
}  // namespace host

namespace host {
namespace {

TEST_F(SettingsStoreTest, AFileWeMayNotReadIsLeftAloneAndNotWrittenOver) {
  const std::string text = R"({"joystick_size": {"float": 0.75}})";
  WriteText(config / "settings.json", text);
  fs::permissions(config / "settings.json", fs::perms::none);
  // With the folder open to everyone, the file could be replaced by a rename although it cannot be
  // read.
  fs::permissions(config, fs::perms::all);
  const int result = test::InUnprivilegedChild([&] {
    Log::Clear();
    SettingsStore settings(config);
    if (settings.HasKey("joystick_size")) return 1;
    if (!Log::Contains("permission denied")) return 2;
    // SetInt returns nothing, so whether it wrote over the file is judged outside the child, from
    // the names and the text.
    settings.SetInt("privacykey", 1);
    return 0;
  });
  EXPECT_EQ(result, 0);
  // Lets this process read the file again when it does not run as root.
  fs::permissions(config / "settings.json", fs::perms::owner_read);
  EXPECT_EQ(Names(config), std::vector<std::string>{"settings.json"});
  EXPECT_EQ(ReadText(config / "settings.json"), text);
}

}  // namespace
}  // namespace host
