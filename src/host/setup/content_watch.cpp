#include "host/setup/content_watch.h"

#include "host/anim/animation_library.h"
#include "host/content/checker.h"
#include "host/content/content_library.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/render/painter.h"
#include "host/render/vector_art.h"
#include "host/services/localization.h"

namespace host {

namespace fs = std::filesystem;

ContentWatch::ContentWatch(Host& host, ContentLibrary& content)
    : host_(host), content_(content), uses_(content.root()) {
  host_.Provide<ContentUses>(&uses_);
}

std::map<std::string, FileStamp> ContentWatch::Watched() const {
  std::map<std::string, FileStamp> files = uses_.files();
  // Every scene shows its texts from the tables; they count as they are when the scene loads.
  for (const std::string& rel : JsonFilesUnder(content_.root(), "i18n")) {
    auto seen = stamps_.find(rel);
    files.emplace(rel, seen != stamps_.end() ? seen->second : FileStamp::Of(uses_.PathOf(rel)));
  }
  return files;
}

void ContentWatch::OnSceneLoaded() {
  // Art and pictures join as they are shown, with their stamps when first shown.
  stamps_ = Watched();
  lastPoll_ = host_.clock().unscaledTime;
  lastWallPoll_ = std::chrono::steady_clock::now();
}

void ContentWatch::Input() {
  // Game time for runs stepped frame by frame; the wall clock for a window that draws slower
  // than its frames advance the game.
  const bool gameDue = host_.clock().unscaledTime - lastPoll_ + 1e-9 >= kPollSeconds;
  const bool wallDue = std::chrono::steady_clock::now() - lastWallPoll_ >= std::chrono::duration<double>(kPollSeconds);
  if (gameDue || wallDue) Poll();
}

bool ContentWatch::Poll() {
  lastPoll_ = host_.clock().unscaledTime;
  lastWallPoll_ = std::chrono::steady_clock::now();
  std::set<std::string> watched;
  std::vector<std::string> changed;
  for (const auto& [file, first] : Watched()) {
    watched.insert(file);
    FileStamp now = FileStamp::Of(uses_.PathOf(file));
    auto it = stamps_.try_emplace(file, first).first;
    if (it->second == now) continue;
    it->second = now;
    changed.push_back(file);
  }
  if (changed.empty()) return false;
  for (const std::string& file : changed) Log::Info("Content changed: " + file);

  const std::string scene = host_.activeSceneName();
  for (const std::string& file : changed)
    // An editor that saves by writing a new file and renaming it leaves a moment without one.
    if (!stamps_[file].exists) {
      Log::Error(file + ": /: cannot be read (no such file?); the scene '" + scene + "' keeps running");
      return false;
    }
  std::vector<std::string> problems = ProblemsIn(watched);
  if (!problems.empty()) {
    for (const std::string& line : problems) Log::Error(line);
    Log::Info("The scene '" + scene + "' keeps running until its files check clean");
    return false;
  }
  ForgetCaches();
  Log::Info("Reloading scene '" + scene + "'");
  host_.LoadScene(scene);
  return true;
}

std::vector<std::string> ContentWatch::ProblemsIn(const std::set<std::string>& files) const {
  // The checker's own library logs what it meets as it loads; only its list is wanted here.
  const bool echo = Log::Echo();
  Log::SetEcho(false);
  std::vector<ContentProblem> all = CheckContent(content_.root());
  Log::SetEcho(echo);
  std::vector<std::string> out;
  for (const ContentProblem& p : all)
    if (files.count(p.file)) out.push_back(p.Text());
  return out;
}

void ContentWatch::ForgetCaches() {
  content_.ForgetTemplates();
  if (auto* animations = host_.Get<AnimationLibrary>()) animations->Forget();
  if (auto* localization = host_.Get<Localization>()) localization->ReloadTables();
  ClearVectorArtCache();
  if (painter_) painter_->ForgetFilePictures();
}

}  // namespace host
