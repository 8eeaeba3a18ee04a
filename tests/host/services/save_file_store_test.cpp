/*
 * Runs the save-file store against real files in a fresh folder and checks what it writes, loads,
 * erases, moves aside and refuses. The cases judge it by three things: its return values, the
 * names and text left in the folder, and the log. The log is shared by the whole process, so it is
 * cleared before steps whose lines are counted or searched. The fixture's store stays open for the
 * whole case, so any further store on the same folder plays a second copy of the game or a
 * restart.
 */
#include "host/services/save_file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>

#include "host/core/log.h"
#include "host/services/test_folder.h"

namespace host {
namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using test::Names;
using test::ReadText;
using test::WriteText;

class SaveFileStoreTest : public ::testing::Test {
 protected:
  // Runs after the members below are built, so anything logged while the store opened is dropped
  // too.
  void SetUp() override { Log::Clear(); }
  // The order matters: the path needs the folder and the store needs the path. Destruction runs
  // backwards, so the store is gone before the folder is removed.
  test::TempFolder temp;
  // TempFolder makes only its root, so the first successful save has to create both of these
  // levels.
  fs::path data = temp.root() / "share" / "flockwork";
  SaveFileStore store{data};
};

TEST_F(SaveFileStoreTest, SavesCompactJsonUnderTheIdentifierAndLoadsItBack) {
  EXPECT_EQ(store.Load("gameProgress"), std::nullopt);
  EXPECT_TRUE(Log::Lines().empty()) << "a missing file is not an error";

  json first = {{"BonesCollected", 12}, {"currentLevel", "Hügel 2"}, {"AllLevels", json::array({1, 2})}};
  ASSERT_TRUE(store.Save("gameProgress", first, std::string(45, 'k')));
  EXPECT_EQ(store.PathOf("gameProgress"), data / "gameProgress");
  EXPECT_EQ(ReadText(data / "gameProgress"), first.dump()) << "compact, and the pass phrase changes nothing";
  EXPECT_EQ(store.Load("gameProgress"), first);

  json second = {{"BonesCollected", 13}};
  // The second record has a single key. Loading it back equal shows that a save replaces the whole
  // record and merges nothing from the first.
  ASSERT_TRUE(store.Save("gameProgress", second));
  EXPECT_EQ(store.Load("gameProgress"), second);
  EXPECT_EQ(Names(data), std::vector<std::string>{"gameProgress"}) << "no temporary file is left";
}

TEST_F(SaveFileStoreTest, FailedWriteReportsAndLeavesNoTemporaryFile) {
  // A folder where the file should go: the rename over it must fail.
  WriteText(data / "gameProgress" / "inside", "x");
  EXPECT_FALSE(store.Save("gameProgress", json{{"a", 1}}));
  EXPECT_TRUE(Log::Contains((data / "gameProgress").string()));
  // Names also lists entries that start with a dot, so a temporary file left behind would show up
  // here.
  EXPECT_EQ(Names(data), std::vector<std::string>{"gameProgress"});
  EXPECT_EQ(ReadText(data / "gameProgress" / "inside"), "x");

  // A data folder that cannot be created.
  WriteText(temp.root() / "blocked", "x");
  // "blocked" is a plain file, so no folder can be made below it, not even by root.
  SaveFileStore blocked(temp.root() / "blocked" / "flockwork");
  EXPECT_FALSE(blocked.Save("gameProgress", json{{"a", 1}}));
}

TEST_F(SaveFileStoreTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
  struct Damage {
    const char* what;
    std::string text;
    bool folder = false;  // a folder in the file's place
  };
  // 1e400 is well-formed JSON, but the largest double is about 1.8e308, so it fails on range and
  // not on syntax.
  const std::vector<Damage> damages = {
      {"cut short", R"({"BonesCollected": 1)"},
      {"empty", ""},
      {"not UTF-8", "{\"currentLevel\": \"\xff\xfe\"}"},
      {"a number beyond a double", R"({"BonesCollected": 1e400})"},
      {"a folder", "", true},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    Log::Clear();
    if (d.folder)
      fs::create_directories(data / "gameProgress");
    else
      WriteText(data / "gameProgress", d.text);

    // Taken while the damaged entry is still in place. Moving it adds exactly one new name, and
    // copies from earlier rounds are in both lists, so AddedName can pick out this round's copy.
    const std::vector<std::string> before = Names(data);
    EXPECT_EQ(store.Load("gameProgress"), std::nullopt);
    EXPECT_FALSE(fs::exists(data / "gameProgress"));
    const std::string moved = test::AddedName(before, Names(data));
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(moved.rfind("gameProgress.damaged", 0), 0u) << moved;
    EXPECT_TRUE(Log::Contains((data / moved).string()));
    if (!d.folder) {
      EXPECT_EQ(ReadText(data / moved), d.text);
    }
  }
  EXPECT_EQ(Names(data).size(), damages.size()) << "each damaged file kept under its own name";

  // Once the damaged entry has been moved away the identifier is free again, and saving works as
  // on a first start.
  ASSERT_TRUE(store.Save("gameProgress", json{{"BonesCollected", 2}}));
  EXPECT_EQ(store.Load("gameProgress"), (json{{"BonesCollected", 2}}));
}

TEST_F(SaveFileStoreTest, AFileWeMayNotReadIsLeftInPlaceAndNotSavedOver) {
  ASSERT_TRUE(store.Save("gameProgress", json{{"BonesCollected", 120}}));
  fs::permissions(data / "gameProgress", fs::perms::none);
  // Replacing a file by rename needs write permission on its folder, not on the file, so the
  // file's own mode would not protect the record.
  fs::permissions(data, fs::perms::all);  // the rename over it would work
  // The body runs in a forked child, where a failed expectation would not reach this process. It
  // answers with a code instead: 1 the record was loaded, 2 the reason was not logged, 3 the save
  // went through, and 100 if the child could not change user.
  const int result = test::InUnprivilegedChild([&] {
    Log::Clear();
    SaveFileStore other(data);
    if (other.Load("gameProgress")) return 1;
    if (!Log::Contains("permission denied")) return 2;
    if (other.Save("gameProgress", json{{"BonesCollected", 0}})) return 3;
    return 0;
  });
  EXPECT_EQ(result, 0);
  // Gives the owner access again, so that this process can read the record back even when it is
  // not root.
  fs::permissions(data / "gameProgress", fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Names(data), std::vector<std::string>{"gameProgress"}) << "not moved aside as damaged";
  EXPECT_EQ(store.Load("gameProgress"), (json{{"BonesCollected", 120}}));

  // A folder in the file's place says so.
  fs::remove(data / "gameProgress");
  fs::create_directories(data / "gameProgress");
  Log::Clear();
  EXPECT_EQ(store.Load("gameProgress"), std::nullopt);
  EXPECT_TRUE(Log::Contains("is a folder, not a file"));
}

TEST_F(SaveFileStoreTest, TemporaryFilesOfKilledSavesAreRemovedAtStart) {
  ASSERT_TRUE(store.Save("gameProgress", json{{"a", 1}}));
  WriteText(data / ".gameProgress.flockwork-tmp-Ab3xYz", "{\"a\":");
  // No record named "other" exists here: leftovers are recognised by the shape of their name, not
  // by a matching record.
  WriteText(data / ".other.flockwork-tmp-000000", "");
  // Not ours: another program's temporary files, other names, or a temporary file of a
  // writer that is still alive.
  WriteText(data / ".bashrc.tmp-abcdef", "x");
  WriteText(data / ".gameProgress.tmp-Ab3xYz", "x");
  // Eight characters follow the marker where the two removed files have six.
  WriteText(data / ".gameProgress.flockwork-tmp-toolong1", "x");
  // Lacks the leading dot, so it could be a file somebody named this way.
  WriteText(data / "gameProgress.flockwork-tmp-abcdef", "x");
  WriteText(data / ".busy.flockwork-tmp-123456", "x");
  // The lock belongs to this open file, so it stands in for a living writer even within one
  // process. The kernel releases such a lock when its holder dies, which is what sets a killed
  // save's file apart.
  const int fd = ::open((data / ".busy.flockwork-tmp-123456").c_str(), O_RDONLY);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);

  // The constructor does the sweep, so the lock has to be held until it returns.
  SaveFileStore restarted(data);
  ::close(fd);
  EXPECT_EQ(Names(data), (std::vector<std::string>{".bashrc.tmp-abcdef", ".busy.flockwork-tmp-123456",
                                                   ".gameProgress.flockwork-tmp-toolong1", ".gameProgress.tmp-Ab3xYz",
                                                   "gameProgress", "gameProgress.flockwork-tmp-abcdef"}));
  EXPECT_EQ(restarted.Load("gameProgress"), (json{{"a", 1}}));
}

TEST_F(SaveFileStoreTest, EraseRemovesTheRecordItsDamagedCopiesAndTemporariesAndNothingElse) {
  ASSERT_TRUE(store.Save("gameProgress", json{{"a", 1}}));
  ASSERT_TRUE(store.Save("other", json::array()));
  WriteText(data / "gameProgress.damaged-20260101T000000", "{");
  WriteText(data / "gameProgress.damaged-20260101T000000-2", "{");
  WriteText(data / ".gameProgress.flockwork-tmp-Ab3xYz", "{");
  // Someone else's, sharing the folder.
  WriteText(data / "my_notes.txt", "x");
  WriteText(data / ".bashrc.tmp-abcdef", "x");
  WriteText(data / "sub" / "deeper" / "file", "x");
  // A folder and, below, a link carry the name of a damaged copy. Both must stay, and so must what
  // the link points to.
  WriteText(data / "gameProgress.damaged-folder" / "file", "x");
  WriteText(data / "gameProgressX", "x");
  WriteText(temp.root() / "outside" / "keep", "x");
  fs::create_directory_symlink(temp.root() / "outside", data / "gameProgress.damaged-link");

  store.Erase("gameProgress");
  EXPECT_EQ(Names(data), (std::vector<std::string>{".bashrc.tmp-abcdef", "gameProgress.damaged-folder",
                                                   "gameProgress.damaged-link", "gameProgressX", "my_notes.txt",
                                                   "other", "sub"}));
  EXPECT_EQ(ReadText(data / "sub" / "deeper" / "file"), "x");
  EXPECT_EQ(ReadText(temp.root() / "outside" / "keep"), "x");
  EXPECT_EQ(store.Load("gameProgress"), std::nullopt);

  // A folder in the record's place is not ours to remove either.
  fs::create_directories(data / "gameProgress" / "inside");
  store.Erase("gameProgress");
  EXPECT_TRUE(fs::is_directory(data / "gameProgress" / "inside"));

  Log::Clear();
  // Erasing where no folder was ever made is no failure, so nothing may be logged about it.
  SaveFileStore missing(temp.root() / "never-made");
  missing.Erase("gameProgress");
  EXPECT_FALSE(Log::Contains("cannot"));
}

TEST_F(SaveFileStoreTest, ASecondStoreOnTheSameFolderSaysSoOnceAndNeverWrites) {
  ASSERT_TRUE(store.Save("gameProgress", json{{"BonesCollected", 5}}));
  Log::Clear();
  {
    SaveFileStore second(data);
    EXPECT_FALSE(second.writable());
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("another copy of the game is using " + data.string()));
    EXPECT_EQ(second.Load("gameProgress"), (json{{"BonesCollected", 5}})) << "it still reads";
    EXPECT_FALSE(second.Save("gameProgress", json{{"BonesCollected", 0}}));
    // Returns nothing, so its lack of effect shows only when the first store still loads the
    // record below.
    second.Erase("gameProgress");
    // A file it finds damaged stays where it is for the first copy.
    WriteText(data / "broken", "{");
    EXPECT_EQ(second.Load("broken"), std::nullopt);
    EXPECT_EQ(ReadText(data / "broken"), "{");
  }
  EXPECT_EQ(store.Load("gameProgress"), (json{{"BonesCollected", 5}}));
  // Closing the second store must not cost the first one its right to write.
  EXPECT_TRUE(store.writable());

}

TEST_F(SaveFileStoreTest, RefusesIdentifiersThatAreNotPlainFileNames) {
  // The length 3 keeps the zero byte inside the string; without it the literal would end there and
  // give the valid name "a". The last entry looks like a damaged copy of gameProgress, which
  // erasing that record would remove.
  const std::vector<std::string> bad = {
      "", ".", "..", "a/b", "../escape", "/tmp/abs", "a\\b", std::string("a\0b", 3),
      "gameProgress.damaged-20260101T000000",
  };
  for (const std::string& id : bad) {
    SCOPED_TRACE(id);
    Log::Clear();
    EXPECT_FALSE(store.Save(id, json{{"a", 1}}));
    EXPECT_EQ(store.Load(id), std::nullopt);
    EXPECT_EQ(store.PathOf(id), fs::path());
    EXPECT_EQ(Log::Lines().size(), 2u);
  }
  // Looks at the root and not at the data folder, because "../escape" would land outside the
  // latter.
  EXPECT_TRUE(Names(temp.root()).empty()) << "nothing written anywhere";
}

TEST_F(SaveFileStoreTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  // The byte 0xff never occurs in UTF-8, and the JSON library's dump throws on it by default, so
  // the store has to ask for replacement.
  ASSERT_TRUE(store.Save("gameProgress", json{{"currentLevel", "Level\xff"}}));
  EXPECT_TRUE(Log::Contains("U+FFFD"));
  // These three bytes are U+FFFD in UTF-8, so one bad byte comes back as three.
  EXPECT_EQ(store.Load("gameProgress"), (json{{"currentLevel", "Level\xEF\xBF\xBD"}}));
}

}  // namespace
}  // namespace host
