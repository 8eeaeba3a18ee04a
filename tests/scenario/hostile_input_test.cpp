// The game as a careless designer and a hostile player meet it: bad command lines, damaged
// player files, content with numbers beyond range or trees too deep, and places that cannot
// be written. Each ends with a clear line and an exit code, never an abort or a silent loss.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>

#include "support/run_binary.h"

using testing_support::RunFlockwork;
using testing_support::RunResult;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Gives both folder options with their paths in single quotes for the shell. The trailing space
// lets a caller append its next option directly. The folders themselves are not created here.
std::string Folders(const TempDir& t) {
  return "--data-dir '" + t.str() + "/data' --config-dir '" + t.str() + "/config' ";
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison or search in the caller rather than as an exception.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates the parent folders first. The unnamed stream closes at the end of its statement, so the
// text is written out before the caller starts the game on it.
void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Errors go into ec instead of being thrown, so a folder that does not exist gives an empty list.
// Sorting is needed because a directory is iterated in no fixed order. Names with a leading dot
// are listed too, so hidden temporary files count.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Takes the first hash in the output, exactly 16 lowercase hex digits, or returns an empty string
// when there is none.
std::string HashOf(const std::string& output) {
  std::smatch m;
  static const std::regex re("state-hash: ([0-9a-f]{16})");
  return std::regex_search(output, m, re) ? m[1].str() : std::string();
}

TEST(HostileCommandLine, ValuesThatNeverEndOrHideJunkAreRefused) {
  for (const char* args : {"--seconds nan", "--seconds inf", "--seconds -1", "--seconds 0x10", "--seconds ''",
                           "--size 100x100junk", "--size x100", "--seed 12abc", "--data-dir ''", "--config-dir ''",
                           "--content ''"}) {
    // A value taken for a run that never ends would hang the test without the timeout.
    auto run = testing_support::RunCommand("timeout 20 '" FLOCKWORK_BINARY "' --headless " + std::string(args));
    // A run that timeout has to stop ends with 124, so a hang cannot pass for the refusal's 2.
    EXPECT_EQ(run.exitCode, 2) << args << "\n" << run.output;
    EXPECT_NE(run.output.find("usage:"), std::string::npos) << args;
  }
}

TEST(HostileCommandLine, AReplayEndsWithItsRecordingAndPrintsItsHash) {
  TempDir t("replay-end");
  // A small screen keeps the drawn replay quick; the recording is played on the same one.
  const std::string common =
      "--headless --scene Level1 --state-hash --size 320x180 --content '" FLOCKWORK_CONTENT_DIR "' ";
  const std::string rec = t.str() + "/R.json";
  auto recorded = RunFlockwork(common + Folders(t) + "--autopilot --record '" + rec + "' --seconds 6");
  ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
  const std::string hash = HashOf(recorded.output);
  // Without this check, a recording and a replay that both print no hash would compare equal
  // below.
  ASSERT_FALSE(hash.empty());
  for (int i = 0; i < 2; ++i) {
    // New folders for each replay: nothing saved by the recording run or by the other replay can
    // alter the state being hashed. The recording itself stays in t, which outlives the loop.
    TempDir fresh("replay-end-" + std::to_string(i));
    // Without --seconds; the test's own timeout would catch a run that never ends.
    // The first draws (at the recorded screen size), so that the last frame is written too.
    const std::string shot = i == 0 ? " --screenshot '" + fresh.str() + "/end.png'" : "";
    auto replayed = testing_support::RunCommand("timeout 60 '" FLOCKWORK_BINARY "' " + common + Folders(fresh) +
                                                "--replay '" + rec + "'" + shot);
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(HashOf(replayed.output), hash);
    if (i == 0) {
      // file_size throws when the picture is missing, so the test fails for an absent file as well
      // as for an empty one.
      EXPECT_GT(fs::file_size(fresh.path / "end.png"), 0u);
    }
  }
}

TEST(HostileCommandLine, PlacesThatCannotBeWrittenFailBeforeTheSession) {
  TempDir t("unwritable");
  // A plain file standing where a folder is needed makes a-file/out impossible to create whatever
  // rights the user has, which permission bits would not ensure for root.
  Write(t.path / "a-file", "x");
  for (const std::string option : {"--record", "--screenshot"}) {
    auto run = RunFlockwork("--headless --seconds 5 " + Folders(t) + option + " '" + t.str() + "/a-file/out'");
    EXPECT_EQ(run.exitCode, 1) << option << "\n" << run.output;
    EXPECT_NE(run.output.find("a-file/out cannot be written"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Loaded scene"), std::string::npos) << "refused at start, not after the session";
  }
}

// Writing past a file size limit normally kills the process with XFSZ. The shell ignores that
// signal first, and an ignored signal stays ignored across exec, so the game gets a failed write
// that it can report.
TEST(HostileCommandLine, AScreenshotOnAFullDiskFailsAndLeavesNoHalfPicture) {
  TempDir t("full-disk");
  // A file size limit of 4 KiB stands in for a full disk: writes past it fail as ENOSPC would.
  auto run = testing_support::RunCommand("trap '' XFSZ; ulimit -f 4; exec '" FLOCKWORK_BINARY
                          "' --scene Level1 --seconds 0.2 --size 640x360 " + Folders(t) + "--screenshot '" +
                          t.str() + "/shots/level.png'");
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_NE(run.output.find("screenshot not written"), std::string::npos) << run.output;
  EXPECT_EQ(NamesIn(t.path / "shots"), std::vector<std::string>{}) << "no picture, whole or half";
}

TEST(HostileCommandLine, TemporaryFilesOfKilledScreenshotsAndRecordingsGoWithTheNextOne) {
  TempDir t("stale-outputs");
  const fs::path out = t.path / "out";
  // What two killed runs left, beside another program's temporary file.
  Write(out / ".end.png.flockwork-tmp-Ab3xYz", "\x89PN");
  Write(out / ".R.json.flockwork-tmp-q1w2e3", "{\"ev");
  Write(out / ".R.json.tmp-abcdef", "not ours");
  auto run = RunFlockwork("--scene Level1 --seconds 0.2 --size 320x180 " + Folders(t) + "--record '" + out.string() +
                          "/R.json' --screenshot '" + out.string() + "/end.png'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Sorted by byte value: the dot comes before R, and R before the lowercase e. The two files with
  // the flockwork-tmp marker are gone, while the one marked plain tmp stays.
  EXPECT_EQ(NamesIn(out), (std::vector<std::string>{".R.json.tmp-abcdef", "R.json", "end.png"}));
}

// The shell polls the first copy's log up to 200 times, 0.05 s apart, so it waits about 10 s at
// most. The first copy writes to first.log and the second to the captured output, which shows who
// printed the notice. The second's exit code is echoed as text because the command's own status
// comes from the final wait, after the kill.
TEST(HostilePlayerFiles, ASecondCopyOnTheSameDataFolderSaysSoAndSavesNothing) {
  TempDir t("two-copies");
  fs::create_directories(t.path / "data");
  // The first copy runs until it is stopped; the second starts once the first has loaded its scene.
  auto run = testing_support::RunCommand(
      "'" FLOCKWORK_BINARY "' --headless --seconds 100000 " + Folders(t) + "> '" + t.str() + "/first.log' 2>&1 & " +
      "first=$!; for i in $(seq 200); do grep -q 'Loaded scene' '" + t.str() + "/first.log' && break; sleep 0.05; "
      "done; '" +
      FLOCKWORK_BINARY + "' --headless --scene MainMenu --seconds 0.5 " + Folders(t) + "; echo second-exit=$?; " +
      "kill $first; wait $first");
  EXPECT_NE(run.output.find("second-exit=0"), std::string::npos) << run.output;
  const std::string line = "another copy of the game is using " + t.str() + "/data";
  const std::size_t at = run.output.find(line);
  EXPECT_NE(at, std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(line, at + 1), std::string::npos) << "said once";
  EXPECT_EQ(Read(t.path / "first.log").find("another copy"), std::string::npos);
}

TEST(HostilePlayerFiles, ANumberBeyondADoubleIsSetAsideAndTheNextStartIsClean) {
  struct Case {
    const char* file;  // under the temp folder
    const char* text;
  };
  const Case cases[] = {
      {"data/gameProgress", R"({"AllLevels":[],"BonesCollected":1e400})"},
      {"config/settings.json", R"({"joystick_size": {"float": 1e400}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    TempDir t("beyond-double");
    Write(t.path / c.file, c.text);
    // The first start meets the damaged file; the second meets whatever the first left in its
    // place.
    for (int start = 0; start < 2; ++start) {
      auto run = RunFlockwork("--headless --seconds 1.5 " + Folders(t) + "--content '" FLOCKWORK_CONTENT_DIR "'");
      EXPECT_EQ(run.exitCode, 0) << run.output;
      EXPECT_NE(run.output.find("Loaded scene 'MainMenu'"), std::string::npos) << run.output;
    }
    const fs::path file = t.path / c.file;
    std::string moved;
    // rfind with position 0 is a starts-with test, so any suffix after .damaged is accepted.
    for (const std::string& name : NamesIn(file.parent_path()))
      if (name.rfind(file.filename().string() + ".damaged", 0) == 0) moved = name;
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(Read(file.parent_path() / moved), c.text);
  }
}

// A copy of the shipped content with one fault planted; check names it, play goes on.
struct PlantedContent {
  // dir must stay declared before root, since members are initialised in that order and root is
  // built from dir.path.
  TempDir dir{"planted"};
  fs::path root = dir.path / "content";
  PlantedContent() { fs::copy(FLOCKWORK_CONTENT_DIR, root, fs::copy_options::recursive); }
  // Changes the first occurrence only. When the text is not found, the assertion records a failure
  // and returns before anything is written, so a change in the shipped content cannot silently
  // leave a case without its fault.
  void Replace(const std::string& rel, const std::string& from, const std::string& to) {
    std::string text = Read(root / rel);
    std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    Write(root / rel, text.replace(at, from.size(), to));
  }
};

// Each level adds two JSON nestings, an object and its children array. DeepTree(150) is thus 300
// deep, 301 with the leaf and 303 inside the scene's objects array: under the parser's 512, so the
// limit of 100 levels of children is what reports it.
std::string DeepTree(int levels) {
  std::string open, close;
  for (int i = 0; i < levels; ++i) {
    open += R"({"name": "Nest", "children": [)";
    close += "]}";
  }
  return open + R"({"name": "Leaf"})" + close;
}

TEST(HostileContent, BadNumbersAndDeepTreesAreProblemsNotCrashes) {
  struct Case {
    const char* what;
    std::function<void(PlantedContent&)> plant;
    const char* line;  // what `check` must print
  };
  // 1e400 exceeds the largest double, about 1.8e308, so the JSON itself is refused. 1e39 fits a
  // double but not a float, whose largest is about 3.4e38, so it parses and is reported at its
  // field.
  const std::vector<Case> cases = {
      {"a number beyond a double in a data asset",
       [](PlantedContent& p) { p.Replace("assets/levels/level1.json", "\"rewardAmount\": 5", "\"rewardAmount\": 1e400"); },
       "assets/levels/level1.json: /: is not valid JSON"},
      {"a float field beyond float",
       [](PlantedContent& p) { p.Replace("scenes/Level1.json", "\"MaxSpeed\": 5", "\"MaxSpeed\": 1e39"); },
       "/MaxSpeed: is out of range"},
      {"a position beyond float",
       [](PlantedContent& p) {
         // The expected path belongs to the first scale of 1.4 in the file; an earlier one added
         // to the scene would move it.
         p.Replace("scenes/Level1.json", "\"scale\": 1.4", "\"scale\": 1e39");
       },
       "scenes/Level1.json: /objects/1/children/0/scale: is out of range"},
      {"ten thousand nested children in a scene",
       [](PlantedContent& p) { p.Replace("scenes/Level1.json", "\"objects\": [", "\"objects\": [" + DeepTree(10000) + ","); },
       "scenes/Level1.json: /: nests objects and arrays more than 512 levels deep"},
      {"ten thousand nested children in a template",
       [](PlantedContent& p) {
         Write(p.root / "templates/deep.json", DeepTree(10000));
         p.Replace("scenes/Level1.json", "\"objects\": [", "\"objects\": [{\"template\": \"templates/deep.json\"},");
       },
       "templates/deep.json: /: nests objects and arrays more than 512 levels deep"},
      {"a tree of objects deeper than a hundred levels",
       [](PlantedContent& p) { p.Replace("scenes/Level1.json", "\"objects\": [", "\"objects\": [" + DeepTree(150) + ","); },
       "children/0: objects nest too deeply (more than 100 levels of children)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlantedContent p;
    c.plant(p);
    auto check = RunFlockwork("check '" + p.root.string() + "'");
    EXPECT_EQ(check.exitCode, 1) << check.output.substr(0, 2000);
    EXPECT_NE(check.output.find(c.line), std::string::npos) << check.output.substr(0, 2000);
    TempDir t("planted-play");
    // The same content that check rejects with 1 must still load and play to a normal exit.
    auto play = RunFlockwork("--headless --scene Level1 --seconds 1 " + Folders(t) + "--content '" +
                             p.root.string() + "'");
    EXPECT_EQ(play.exitCode, 0) << play.output.substr(0, 2000);
    EXPECT_NE(play.output.find("Loaded scene 'Level1'"), std::string::npos);
  }
}

}  // namespace
