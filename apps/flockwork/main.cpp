// flockwork: the command line, the platform (window, offscreen or headless), the frame loop.
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "game/register.h"
#include "game/session.h"
#include "host/content/checker.h"
#include "host/core/log.h"
#include "options.h"

#ifndef FLOCKWORK_CONTENT_DIR
#define FLOCKWORK_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;

static fs::path DefaultContent() {
  // Next to the binary's source tree when built here; the working folder's content otherwise.
  if (fs::is_directory("content")) return "content";
  return FLOCKWORK_CONTENT_DIR;
}

static int RunCheck(const AppOptions& o) {
  host::Log::SetEcho(false);
  game::RegisterGameTypes();
  fs::path dir = o.checkDir.empty() ? (o.content.empty() ? DefaultContent() : fs::path(o.content)) : fs::path(o.checkDir);
  auto problems = host::CheckContent(dir);
  for (auto& p : problems) std::printf("%s\n", p.Text().c_str());
  if (problems.empty()) std::printf("%s: no problems\n", dir.string().c_str());
  return problems.empty() ? 0 : 1;
}

int main(int argc, char** argv) {
  AppOptions o;
  std::string error = ParseOptions(argc, argv, o);
  if (!error.empty()) {
    std::fprintf(stderr, "flockwork: %s\n%s", error.c_str(), Usage());
    return 2;
  }
  if (o.help) {
    std::printf("%s", Usage());
    return 0;
  }
  if (o.check) return RunCheck(o);

  game::SessionOptions so;
  so.content = o.content.empty() ? DefaultContent() : fs::path(o.content);
  so.dataDir = o.dataDir;
  so.configDir = o.configDir;
  so.seed = o.seed;
  if (!fs::is_directory(so.content)) {
    std::fprintf(stderr, "flockwork: no content folder at %s\n", so.content.string().c_str());
    return 2;
  }
  game::GameSession session(so);
  host::Host& host = session.host();
  if (!session.Start(o.scene)) return 1;

  const float dt = 1.0f / 60.0f;
  for (;;) {
    if (o.seconds && host.clock().unscaledTime + 1e-9 >= *o.seconds) break;
    host.Frame(dt);
    if (host.quitRequested()) return *host.quitRequested();
  }
  return 0;
}
