// The command line as a player or a designer uses it.
#include <gtest/gtest.h>

#include <fstream>

#include "support/run_binary.h"

using testing_support::RunFlockwork;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

// Builds the options the Startup runs share. The macro is a string literal, so it joins its
// neighbours at compile time; the single quotes keep a path with spaces in one argument.
std::string Dirs(const TempDir& d, const TempDir& c) {
  return "--headless --data-dir '" + d.str() + "' --config-dir '" + c.str() + "' --content '" FLOCKWORK_CONTENT_DIR "'";
}

TEST(Startup, TheTitleCardLeadsToTheMainMenuAfterItsTime) {
  TempDir data("start-data"), config("start-config");
  // 2.4 s and 2.7 s bracket the change of scene. Each run is a launch of its own, so the second
  // counts its 2.7 s from the start again, not from where the first stopped.
  auto early = RunFlockwork(Dirs(data, config) + " --seconds 2.4");
  EXPECT_EQ(early.exitCode, 0) << early.output;
  EXPECT_NE(early.output.find("Loaded scene 'Intro'"), std::string::npos);
  EXPECT_EQ(early.output.find("Loaded scene 'MainMenu'"), std::string::npos);
  auto run = RunFlockwork(Dirs(data, config) + " --seconds 2.7");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Loaded scene 'MainMenu'"), std::string::npos) << run.output;
}

TEST(Startup, ADamagedSaveIsMovedAsideAndTheGameGoesOn) {
  TempDir data("damaged-data"), config("damaged-config");
  // The stream is a temporary: it is destroyed at the end of this statement, so the broken JSON is
  // flushed and closed before the game starts and reads it.
  std::ofstream(data.path / "gameProgress") << "{\"AllLevels\": [garbage";
  auto run = RunFlockwork(Dirs(data, config) + " --seconds 2.7");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Loaded scene 'MainMenu'"), std::string::npos);
  std::string moved;
  // Only the start of the new name is fixed, so the folder is searched by prefix; a plain
  // "gameProgress" does not match.
  for (auto& e : fs::directory_iterator(data.path))
    if (e.path().filename().string().rfind("gameProgress.damaged", 0) == 0) moved = e.path().filename().string();
  // Must stop here when nothing was found: an empty string is found in any output, so the next
  // check would pass without proving anything.
  ASSERT_FALSE(moved.empty());
  EXPECT_NE(run.output.find(moved), std::string::npos) << run.output;
}

TEST(Startup, BadCommandLinesAreRefused) {
  // In turn: a word for a number, one dimension instead of two, a negative seed and an unknown
  // option. Usage errors exit with 2, while `check` exits with 1 for faults in the content.
  for (const char* args : {"--seconds soon", "--size 12", "--seed -3", "--frobnicate"}) {
    auto run = RunFlockwork(args);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.output.find("usage:"), std::string::npos) << args;
  }
}

TEST(Check, ShippedContentIsCleanAndACutFileIsNamed) {
  auto clean = RunFlockwork("check '" FLOCKWORK_CONTENT_DIR "'");
  EXPECT_EQ(clean.exitCode, 0) << clean.output;
  TempDir copy("check-copy");
  // The scene is cut in a copy because the other tests run on the shipped folder itself.
  fs::copy(FLOCKWORK_CONTENT_DIR, copy.path / "content", fs::copy_options::recursive);
  fs::path scene = copy.path / "content/scenes/Intro.json";
  std::string text;
  {
    // The block closes the reader before the same file is opened again for truncation.
    std::ifstream in(scene);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(scene, std::ios::trunc) << text.substr(0, text.size() / 2);
  auto cut = RunFlockwork("check '" + (copy.path / "content").string() + "'");
  EXPECT_EQ(cut.exitCode, 1);
  EXPECT_NE(cut.output.find("scenes/Intro.json: /: is not valid JSON"), std::string::npos) << cut.output;
}

// Whether some line of `output` starts with `start` and ends with `end` (the pointer between
// them follows the shipped scenes' layout).
bool HasLine(const std::string& output, const std::string& start, const std::string& end) {
  std::size_t at = 0;
  while (at < output.size()) {
    std::size_t stop = output.find('\n', at);
    std::string line = output.substr(at, stop == std::string::npos ? std::string::npos : stop - at);
    // The size test must come before the compare: the subtraction is unsigned, so a line shorter
    // than `end` would wrap to a huge position and compare would throw.
    if (line.rfind(start, 0) == 0 && line.size() >= end.size() && line.compare(line.size() - end.size(), end.size(), end) == 0)
      return true;
    // The last line may lack a newline; it has been tested by now, so the walk can end.
    if (stop == std::string::npos) break;
    at = stop + 1;
  }
  return false;
}

// Faults a designer makes in a copy of the shipped content; each is named by `check` before the game runs.
TEST(Check, AuthoringFaultsAreNamedWithTheirFileAndPointer) {
  // One edit per case: `was` is replaced by `becomes`, and an empty `becomes` deletes it. The
  // faulty line may name another file than the edited one: renaming the joystick in the level_ui
  // template is reported against Level1, whose dog looks for it.
  struct Case {
    const char* file;
    const char* was;
    const char* becomes;
    const char* start;  // the line's file and the start of its pointer
    const char* end;    // the end of its pointer and the message
  } cases[] = {
      {"scenes/Level1.json", "\"goalCount\": 8,", "", "scenes/Level1.json: /objects/",
       "/goalCount: is missing; it has no default and must be set"},
      {"templates/level_ui.json", "\"name\": \"Floating Joystick\"", "\"name\": \"Joystick\"",
       "scenes/Level1.json: /objects/",
       ": GoodBoy on \"Dog\": the scene has no object named \"Floating Joystick\" (the dog's joystick)"},
      {"scenes/Level1.json", "\"art/grass.json\"", "\"art/grass_gone.json\"", "scenes/Level1.json: /objects/",
       "/sprite: names \"art/grass_gone.json\", which is not a file of the content folder"},
      {"assets/levels/bonus1.json", "\"Bonus1\"", "\"Bonus9\"", "assets/levels/bonus1.json: /currentSceneName: ",
       "names \"Bonus9\", which is not a scene of project.json"},
      {"art/arrow.json", "\"outlineWidth\": 0.04", "\"outlineWidth\": \"thin\"", "art/arrow.json: /shapes/0/outlineWidth: ",
       "must be a number, not a string"},
  };
  for (const Case& c : cases) {
    TempDir copy("check-fault");
    // A fresh copy for each case keeps one fault out of the next case's output.
    fs::copy(FLOCKWORK_CONTENT_DIR, copy.path / "content", fs::copy_options::recursive);
    fs::path file = copy.path / "content" / c.file;
    std::string text;
    {
      std::ifstream in(file);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::size_t at = text.find(c.was);
    // Guards the replace below, which throws when given npos, and tells that the content has
    // changed under the test.
    ASSERT_NE(at, std::string::npos) << c.file << " no longer holds " << c.was;
    // Only the first occurrence changes.
    text.replace(at, std::string(c.was).size(), c.becomes);
    std::ofstream(file, std::ios::trunc) << text;
    auto run = RunFlockwork("check '" + (copy.path / "content").string() + "'");
    EXPECT_EQ(run.exitCode, 1) << c.end;
    // The exit code alone would also be 1 for some other fault, so the line itself has to match.
    EXPECT_TRUE(HasLine(run.output, c.start, c.end)) << run.output;
  }
}

}  // namespace
