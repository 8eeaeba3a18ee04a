// Plays one level under the autopilot over a run of seeds and prints how long each win took,
// then the win count, the median and the 90th percentile: the figures the campaign's order
// is set by (content/notes/campaign.md).
//   level_figures SCENE [--keys] [--seeds N] [--first SEED] [--limit SECONDS] [CONTENT_DIR]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/autopilot/autopilot.h"
#include "game/level/game_manager.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/core/time.h"

namespace fs = std::filesystem;

// Seconds from the level's start to its win, or a negative number when it was not won in time.
static double PlayOnce(const fs::path& content, const std::string& scene, unsigned seed, game::AutopilotHands hands,
                       double limit) {
  const fs::path scratch = fs::temp_directory_path() / ("flockwork-figures-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  double won = -1;
  {
    game::SessionOptions o;
    o.content = content;
    o.dataDir = scratch / "data";
    o.configDir = scratch / "config";
    o.seed = seed;
    game::GameSession session(o);
    game::InstallAutopilot(session.host(), hands);
    if (!session.Start(scene)) return -2;
    session.RunFrames(2);
    // The moment of the win, not the level's best time: a special level keeps none.
    game::GameManager* manager = game::GameManager::instance.get();
    if (!manager) return -2;
    manager->OnWin.Add([&won] { won = host::Time::timeSinceLevelLoad(); });
    const int frames = static_cast<int>(limit * 60);
    for (int f = 0; f < frames && won < 0; ++f) session.RunFrames(1);
  }
  fs::remove_all(scratch);
  return won;
}

static double Quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  std::size_t i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(i, v.size() - 1)];
}

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: level_figures SCENE [--keys] [--seeds N] [--first SEED] [--limit SECONDS] [CONTENT_DIR]\n");
    return 2;
  }
  const std::string scene = argv[1];
  fs::path content = FLOCKWORK_CONTENT_DIR;
  game::AutopilotHands hands = game::AutopilotHands::Finger;
  int seeds = 30;
  unsigned first = 1;
  double limit = 300;
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--keys") hands = game::AutopilotHands::Keys;
    else if (a == "--seeds" && i + 1 < argc) seeds = std::atoi(argv[++i]);
    else if (a == "--first" && i + 1 < argc) first = static_cast<unsigned>(std::atoi(argv[++i]));
    else if (a == "--limit" && i + 1 < argc) limit = std::atof(argv[++i]);
    else content = a;
  }
  host::Log::SetEcho(false);
  std::vector<double> wins;
  for (int s = 0; s < seeds; ++s) {
    double t = PlayOnce(content, scene, first + static_cast<unsigned>(s), hands, limit);
    if (t == -2) {
      std::fprintf(stderr, "level_figures: scene %s did not start\n", scene.c_str());
      return 1;
    }
    std::printf("seed %u: %s\n", first + s, t > 0 ? std::to_string(t).c_str() : "not won");
    std::fflush(stdout);
    if (t > 0) wins.push_back(t);
  }
  std::printf("%s %s: won %zu/%d median %.0f p90 %.0f\n", scene.c_str(),
              hands == game::AutopilotHands::Keys ? "keys" : "finger", wins.size(), seeds, Quantile(wins, 0.5),
              Quantile(wins, 0.9));
  return 0;
}
