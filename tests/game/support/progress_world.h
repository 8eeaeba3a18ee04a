#pragma once
// A host with the player's files in a fresh temporary folder, the progress fixture's content
// library, and progress records made in code.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/data/game_progress_data.h"
#include "game/register.h"
#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/services/save_file_store.h"
#include "host/services/settings_store.h"
#include "host/services/test_folder.h"

namespace game::test {

inline const std::filesystem::path kProgressFixture = FLOCKWORK_FIXTURE_DIR "/progress";

// Records that a test makes and owns; the progress record lists them in creation order.
struct Records {
  GameProgressData progress;
  std::vector<std::unique_ptr<Level>> levels;
  std::vector<std::unique_ptr<DogSkin>> skins;

  Level& AddLevel(const std::string& scene, bool available, float result) {
    levels.push_back(std::make_unique<Level>());
    Level& l = *levels.back();
    l.currentSceneName = scene;
    l.Available = available;
    l.result = result;
    progress.AllLevels.push_back(&l);
    return l;
  }
  DogSkin& AddSkin(const std::string& name, bool available, int price = 0) {
    skins.push_back(std::make_unique<DogSkin>());
    DogSkin& s = *skins.back();
    s.SkinName = name;
    s.available = available;
    s.price = price;
    progress.DogSkins.push_back(&s);
    return s;
  }
};

class ProgressWorld {
 public:
  ProgressWorld() {
    RegisterGameTypes();
    host.Provide(&saves);
    host.Provide(&settings);
    host.Provide(&content);
    host.SetSceneSource(&content);
    GameProgressData::instance = nullptr;
    host::Log::Clear();
  }
  ~ProgressWorld() { GameProgressData::instance = nullptr; }

  std::filesystem::path SaveFile() const { return saves.PathOf("gameProgress"); }

  host::test::TempFolder temp;
  std::filesystem::path dataDir = temp.root() / "data";
  std::filesystem::path configDir = temp.root() / "config";
  host::SaveFileStore saves{dataDir};
  host::SettingsStore settings{configDir};
  host::ContentLibrary content{kProgressFixture};
  host::Host host;
};

}  // namespace game::test
