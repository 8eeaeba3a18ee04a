// Writes the level panel's preview pictures: for every level record in content/assets/levels,
// a small top-down view of its scene, drawn by the game's own renderer with the scene's UI
// switched off, to content/art/previews/<record>.png (committed; run again after changing a
// level's layout).
//   make_previews [CONTENT_DIR]
#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/session.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/ui/canvas.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const fs::path content = argc > 1 ? fs::path(argv[1]) : fs::path(FLOCKWORK_CONTENT_DIR);
  const fs::path scratch = fs::temp_directory_path() / "flockwork-previews";
  const fs::path out = content / "art" / "previews";
  fs::create_directories(out);
  int failures = 0;
  for (const auto& entry : fs::directory_iterator(content / "assets" / "levels")) {
    if (entry.path().extension() != ".json") continue;
    nlohmann::json record;
    std::ifstream(entry.path()) >> record;
    const std::string scene = record.value("currentSceneName", "");
    if (scene.empty()) continue;
    game::SessionOptions o;
    o.content = content;
    o.dataDir = scratch / "data";
    o.configDir = scratch / "config";
    o.seed = 1;
    o.display = host::DisplayOptions::Offscreen(480, 270);
    game::GameSession session(o);
    if (!session.presentation() || !session.Start(scene)) {
      std::fprintf(stderr, "make_previews: %s: scene %s did not start\n", entry.path().c_str(), scene.c_str());
      ++failures;
      continue;
    }
    session.RunSeconds(0.5);
    // The field only: no joystick, counters or narration over it.
    for (host::Canvas* canvas : session.host().scene().FindAll<host::Canvas>()) canvas->object().SetActive(false);
    session.RunFrames(1);
    session.presentation()->Present();
    const fs::path png = out / (entry.path().stem().string() + ".png");
    if (!session.presentation()->WriteScreenshot(png.string())) ++failures;
    else std::printf("%s\n", png.c_str());
  }
  fs::remove_all(scratch);
  return failures ? 1 : 0;
}
