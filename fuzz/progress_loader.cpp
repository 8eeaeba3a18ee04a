// The progress loader as the game runs it at start: the save-file store reads "gameProgress",
// LoadGame copies what it restores onto a live record, and the record is saved again.
#include <cstdint>
#include <memory>

#include "game/data/game_progress_data.h"
#include "game/progress/load_game.h"
#include "game/register.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/services/save_file_store.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    host::Log::SetEcho(false);
    game::RegisterGameTypes();
    return true;
  }();
  (void)ready;
  host::Log::Clear();
  const auto folder = fuzz::ScratchFolder() / "data";
  fuzz::WriteOnly(folder, "gameProgress", data, size);

  // Three levels, the second following the first, and two skins: positions and shared levels.
  game::GameProgressData live;
  std::vector<std::unique_ptr<game::Level>> levels;
  std::vector<std::unique_ptr<game::DogSkin>> skins;
  for (int i = 0; i < 3; ++i) {
    levels.push_back(std::make_unique<game::Level>());
    live.AllLevels.push_back(levels.back().get());
  }
  levels[0]->NextLevel = levels[1].get();
  for (int i = 0; i < 2; ++i) {
    skins.push_back(std::make_unique<game::DogSkin>());
    live.DogSkins.push_back(skins.back().get());
  }

  host::SaveFileStore store(folder);
  {
    host::Host host;
    host.Provide(&store);
    auto* loader = host.scene().CreateObject("Loader")->AddComponent<game::LoadGame>();
    loader->gameProgress = &live;
    loader->LoadProgress();
    game::LoadGame::SaveGameProgress();
  }
  game::GameProgressData::instance = nullptr;
  return 0;
}
