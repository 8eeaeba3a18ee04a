// Plays one level headless with the autopilot and prints one line of figures:
//   SCENE STYLE SEED OUTCOME SECONDS HOLD X Y
// OUTCOME is won, lost, unfinished (the limit came first) or not-a-level; HOLD is the longest a
// sheep stood pinned against the dog outside the pens, at X Y. tools/levels.sh and
// tools/pockets.sh run it over many seeds.
//   level_run SCENE STYLE SEED [LIMIT_SECONDS] [CONTENT_DIR]
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/autopilot/autopilot.h"
#include "game/autopilot/level_run.h"
#include "game/session.h"
#include "host/core/log.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: level_run SCENE shepherd|keys|novice SEED [LIMIT_SECONDS] [CONTENT_DIR]\n");
    return 2;
  }
  const std::string scene = argv[1], style = argv[2];
  auto hands = game::ParseAutopilotHands(style);
  if (!hands) {
    std::fprintf(stderr, "level_run: the style is shepherd, keys or novice, not '%s'\n", style.c_str());
    return 2;
  }
  const unsigned long seed = std::stoul(argv[3]);
  const float limit = argc > 4 ? std::stof(argv[4]) : 600.0f;
  // Player files of its own, thrown away afterwards: a run never touches the player's.
  const fs::path scratch = fs::temp_directory_path() / ("flockwork-level-run-" + scene + "-" + style + "-" + argv[3]);
  game::SessionOptions o;
  o.content = argc > 5 ? fs::path(argv[5]) : fs::path(FLOCKWORK_CONTENT_DIR);
  o.dataDir = scratch / "data";
  o.configDir = scratch / "config";
  o.seed = seed;
  host::Log::SetEcho(false);
  int code = 0;
  {
    game::GameSession session(o);
    game::InstallAutopilot(session.host(), *hands);
    if (!session.Start(scene)) {
      std::fprintf(stderr, "level_run: scene %s did not start\n", scene.c_str());
      code = 1;
    } else {
      game::LevelRunResult r = game::RunLevel(session.host(), limit);
      std::printf("%s %s %lu %s %.2f %.2f %.2f %.2f\n", scene.c_str(), style.c_str(), seed, game::OutcomeName(r.outcome),
                  r.seconds, r.hold.seconds, r.hold.where.x, r.hold.where.y);
    }
  }
  fs::remove_all(scratch);
  return code;
}
