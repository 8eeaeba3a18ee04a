#include "game/session.h"

#include <cmath>

#include "game/menus/fullscreen_toggle.h"
#include "game/register.h"
#include "host/audio/audio_system.h"
#include "host/content/instantiate.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/platform/system_locales.h"
#include "host/services/data_folders.h"

namespace game {

namespace {
// The local advertising service's card, in the game's own art.
constexpr const char* kAdvertCard = "templates/advert_card.json";
}  // namespace

GameSession::GameSession(const SessionOptions& options) {
  RegisterGameTypes();
  host::DataFolders folders = host::DataFolders::FromEnvironment();
  if (!options.dataDir.empty()) folders.data = options.dataDir;
  if (!options.configDir.empty()) folders.config = options.configDir;
  if (options.seed) host::Random::Seed(*options.seed);
  else host::Random::SeedFromClock();

  content_ = std::make_unique<host::ContentLibrary>(options.content);
  saves_ = std::make_unique<host::SaveFileStore>(folders.data);
  settings_ = std::make_unique<host::SettingsStore>(folders.config);
  // A first joystick size at installation, so the ring has a size before the player has
  // visited the settings; the settings slider and the erase write it later.
  if (!settings_->HasKey("joystick_size")) settings_->SetFloat("joystick_size", 0.5f);
  // The volumes are written out at once too, so a player finds them in the settings file.
  for (const char* key : {host::AudioSystem::kMusicVolumeKey, host::AudioSystem::kEffectsVolumeKey})
    if (!settings_->HasKey(key)) settings_->SetFloat(key, 1.0f);
  localization_ = std::make_unique<host::Localization>(options.content / "i18n", settings_.get());
  localization_->Choose(options.language, host::SystemPreferredLocales());
  host_ = std::make_unique<host::Host>();
  host_->SetSceneSource(content_.get());
  host_->Provide<host::ContentLibrary>(content_.get());
  host_->Provide<host::SaveFileStore>(saves_.get());
  host_->Provide<host::SettingsStore>(settings_.get());
  host_->Provide<host::Localization>(localization_.get());
  application_ = std::make_unique<host::Application>();
  host_->Provide<host::Application>(application_.get());
  adverts_ = std::make_unique<host::LocalAdverts>();
  int storedMode = settings_->GetInt(host::LocalAdverts::kModeKey, 0);
  adverts_->SetMode(options.adverts.value_or(storedMode >= 0 && storedMode <= 2 ? static_cast<host::LocalAdverts::Mode>(storedMode)
                                                                                : host::LocalAdverts::Mode::Ready));
  adverts_->SetCardOpener([this](const std::string&) {
    std::string error;
    host::TemplateRef card{kAdvertCard, content_->GetTemplate(kAdvertCard, error), {}};
    if (!card.IsSet()) {
      host::Log::Error(std::string(kAdvertCard) + ": " + error);
      return false;
    }
    return host::Instantiate(card) != nullptr;
  });
  host_->Provide<host::LocalAdverts>(adverts_.get());
  host_->Provide<host::AdvertService>(adverts_.get());

  engine_ = host::InstallEngine(*host_, content_->project(), options.display);
  if (options.watch) host::WatchContent(*host_, engine_);
  // The settings' full-screen choice holds for the next start too.
  if (options.display.mode == host::DisplayOptions::Mode::Window && settings_->GetInt(FullscreenToggle::kFullscreenKey, 0) != 0)
    application_->SetFullscreen(true);
}

GameSession::~GameSession() {
  engine_ = {};
  host_.reset();
}

bool GameSession::Start(const std::string& scene) {
  std::string first = content_->SceneName(0);
  if (!host_->LoadSceneNow(first)) return false;
  if (scene.empty() || scene == first) return true;
  // Another scene is entered the way the game enters it: the first scene's loader has
  // started (and survives), then the scene is loaded at the end of that first frame.
  if (content_->SceneIndex(scene) < 0) {
    host::Log::Error("No scene named '" + scene + "'");
    return false;
  }
  host_->LoadScene(scene);
  host_->Frame(0);
  return host_->activeSceneName() == scene;
}

void GameSession::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames && !host_->quitRequested(); ++i) host_->Frame(dt);
}

void GameSession::RunSeconds(double seconds, float dt) {
  RunFrames(static_cast<int>(std::ceil(seconds / dt - 1e-6)), dt);
}

}  // namespace game
