#pragma once
// Everything a running game needs, wired the same way for the app and for scenario tests:
// the content folder, the player's files, the host with its systems, the registered types.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/services/application.h"
#include "host/services/local_adverts.h"
#include "host/services/localization.h"
#include "host/services/save_file_store.h"
#include "host/services/settings_store.h"
#include "host/setup/install_engine.h"

namespace game {

struct SessionOptions {
  std::filesystem::path content;
  std::filesystem::path dataDir;    // empty: the XDG data folder
  std::filesystem::path configDir;  // empty: the XDG config folder
  std::optional<std::uint64_t> seed;
  host::DisplayOptions display = host::DisplayOptions::Headless();
  std::string language{};  // empty: the settings, else the system's locales, else English
  std::optional<host::LocalAdverts::Mode> adverts = {};  // none: the setting decides
  bool watch = false;  // reload the running scene when its content files change
};

class GameSession {
 public:
  explicit GameSession(const SessionOptions& options);
  ~GameSession();

  host::Host& host() { return *host_; }
  host::ContentLibrary& content() { return *content_; }
  host::SaveFileStore& saves() { return *saves_; }
  host::SettingsStore& settings() { return *settings_; }
  host::Localization& localization() { return *localization_; }
  host::Application& application() { return *application_; }
  host::LocalAdverts& adverts() { return *adverts_; }
  // None when the back end could not start.
  host::Presentation* presentation() { return engine_.presentation.get(); }

  // Loads the scene with build index 0 (the progress loader and the intro) and, when a
  // scene is named, goes on to it after the first frame.
  bool Start(const std::string& scene = {});
  // Runs whole frames of fixed length, as the headless mode does.
  void RunFrames(int frames, float dt = 1.0f / 60.0f);
  void RunSeconds(double seconds, float dt = 1.0f / 60.0f);

 private:
  std::unique_ptr<host::ContentLibrary> content_;
  std::unique_ptr<host::SaveFileStore> saves_;
  std::unique_ptr<host::SettingsStore> settings_;
  std::unique_ptr<host::Localization> localization_;
  std::unique_ptr<host::Application> application_;
  std::unique_ptr<host::LocalAdverts> adverts_;
  std::unique_ptr<host::Host> host_;
  host::InstalledEngine engine_;  // goes before the host
};

}  // namespace game
