#pragma once
// The command line.
#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
  bool check = false;
  std::string checkDir;
  std::string scene;
  bool headless = false;
  std::optional<double> seconds;
  std::optional<std::uint64_t> seed;
  std::string inputFile, recordFile, replayFile;
  std::string screenshot;
  int width = 1280, height = 720;
  std::string dataDir, configDir;
  std::string content;
  std::string language;  // this run only; the settings keep the player's own choice
  std::string adverts;  // "ready", "none" or "failing"; empty: the setting decides
  std::optional<int> flock;  // fill the level's flock up to this many sheep, for measuring
  bool autopilot = false;
  std::string autopilotStyle = "shepherd";  // shepherd, keys or novice
  bool stateHash = false;
  bool watch = false;
  bool help = false;
  // The level editor: `edit SCENE` or --edit with --scene; --resave IN OUT saves a file back
  // unchanged without a window; --probe SCENE is one "can it be won?" run of the editor's.
  bool edit = false;
  std::string resaveIn, resaveOut, probeScene;
};

// Returns an error text, or empty when the line was understood.
std::string ParseOptions(int argc, char** argv, AppOptions& out);
const char* Usage();
