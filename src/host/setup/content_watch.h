#pragma once
// Live reload for designers: a few times a second the watch looks at the modification times of
// the files the running scene uses (its scene file, the templates it copies, the art and
// animation files it shows) and of the translation tables. When one changes, the log names it
// and the whole content folder is checked as `flockwork check` does: if the check finds nothing
// wrong in the files the scene uses, their caches are forgotten and the scene is loaded again
// at the end of the frame; otherwise the running scene stays and the checker's lines
// ("file: /pointer: message") are logged. The data assets (levels, the progress record) are
// the player's records for the whole run and are not read again.
//
// It polls on the host's unscaled clock, so a paused game still reloads and a headless run
// with fixed frames reloads at the same frame every time, and on the wall clock too, so a
// window that draws slowly still shows an edit within a second.
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/content/content_uses.h"
#include "host/core/system.h"

namespace host {

class Host;
class ContentLibrary;
class Painter;

class ContentWatch : public HostSystem {
 public:
  static constexpr double kPollSeconds = 0.25;

  ContentWatch(Host& host, ContentLibrary& content);
  // Where PNG pictures are kept (a window's or an offscreen painter; none headless).
  void SetPainter(Painter* painter) { painter_ = painter; }
  ContentUses& uses() { return uses_; }

  void Input() override;
  void OnSceneLoaded() override;
  // Looks now rather than at the next poll; true when a reload was asked for.
  bool Poll();

 private:
  // The scene's files with their stamps when first used, and the translation tables.
  std::map<std::string, FileStamp> Watched() const;
  // What the checker says of the files the scene uses (and of `changed`).
  std::vector<std::string> ProblemsIn(const std::set<std::string>& files) const;
  void ForgetCaches();

  Host& host_;
  ContentLibrary& content_;
  Painter* painter_ = nullptr;
  ContentUses uses_;
  std::map<std::string, FileStamp> stamps_;  // as last seen
  double lastPoll_ = 0;
  std::chrono::steady_clock::time_point lastWallPoll_ = std::chrono::steady_clock::now();
};

}  // namespace host
