// flockwork: the command line, the platform (window, offscreen or headless), the frame loop.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "editor/editor_app.h"
#include "editor/win_probe.h"
#include "game/autopilot/autopilot.h"
#include "game/level/flock_fill.h"
#include "game/register.h"
#include "game/session.h"
#include "host/content/checker.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/input/input.h"
#include "host/services/durable_file.h"
#include "host/setup/state_hash.h"
#include "frame_loop.h"
#include "options.h"

#ifndef FLOCKWORK_CONTENT_DIR
#define FLOCKWORK_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;

static fs::path DefaultContent() {
  // The working folder's content when there is one, else the tree the binary was built from.
  if (fs::is_regular_file("content/project.json")) return "content";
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

static host::DisplayOptions DisplayFor(const AppOptions& o) {
  if (!o.screenshot.empty()) return host::DisplayOptions::Offscreen(o.width, o.height);
  if (o.headless) return host::DisplayOptions::Headless(o.width, o.height);
  return host::DisplayOptions::Window(o.width, o.height);
}

static int RunEdit(const AppOptions& o) {
  if (!o.resaveIn.empty()) return editor::Resave(o.resaveIn, o.resaveOut);
  game::RegisterGameTypes();
  fs::path content = o.content.empty() ? DefaultContent() : fs::path(o.content);
  if (!o.probeScene.empty())
    return editor::RunProbe(content, o.probeScene, static_cast<unsigned>(o.seed.value_or(1)), o.seconds.value_or(300));
  if (o.scene.empty()) {
    std::fprintf(stderr, "flockwork edit: name the scene to edit (a scene of project.json, or a new name)\n%s", Usage());
    return 2;
  }
  editor::EditOptions e;
  e.content = content;
  e.scene = o.scene;
  e.display = DisplayFor(o);
  e.seconds = o.seconds;
  e.screenshot = o.screenshot;
  if (!o.inputFile.empty()) {
    e.script = host::LoadInputScript(o.inputFile);
    if (!e.script) return 2;
  }
  return editor::RunEditor(e);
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
  if (o.edit) return RunEdit(o);

  // A replay is the seed and the input of a recording.
  std::optional<host::InputScript> script;
  std::string scriptFile = !o.replayFile.empty() ? o.replayFile : o.inputFile;
  if (!scriptFile.empty()) {
    script = host::LoadInputScript(scriptFile);
    if (!script) return 2;  // the loader said what is wrong
    if (!o.replayFile.empty() && script->seed && !o.seed) o.seed = script->seed;
  }

  // Refused now, not after a whole session has been played.
  for (const std::string* file : {&o.recordFile, &o.screenshot}) {
    if (file->empty()) continue;
    std::string why = host::ProbeWritable(*file);
    if (!why.empty()) {
      std::fprintf(stderr, "flockwork: %s cannot be written: %s\n", file->c_str(), why.c_str());
      return 1;
    }
  }

  game::SessionOptions so;
  so.content = o.content.empty() ? DefaultContent() : fs::path(o.content);
  so.dataDir = o.dataDir;
  so.configDir = o.configDir;
  so.seed = o.seed;
  so.language = o.language;
  so.display = DisplayFor(o);
  so.watch = o.watch;
  if (!o.adverts.empty()) so.adverts = host::LocalAdverts::ParseMode(o.adverts);
  if (!fs::is_directory(so.content)) {
    std::fprintf(stderr, "flockwork: no content folder at %s\n", so.content.string().c_str());
    return 2;
  }
  game::GameSession session(so);
  host::Presentation* presentation = session.presentation();
  if (!presentation) return 1;
  host::Host& host = session.host();
  if (script) host::Input::PlayScript(*script);
  if (!o.recordFile.empty()) host::Input::StartRecording(o.recordFile, host::Random::CurrentSeed());
  if (o.autopilot) game::InstallAutopilot(session.host(), *game::ParseAutopilotHands(o.autopilotStyle));
  if (!session.Start(o.scene)) return 1;

  // A window runs on the clock, unless the run must be exact (a script or a state hash): then it
  // steps like headless, so that the same seed and input give the same game in every mode.
  const bool realTime = so.display.mode == host::DisplayOptions::Mode::Window && !script && !o.stateHash;
  const float fixed = 1.0f / 60.0f;
  auto last = std::chrono::steady_clock::now();
  // A replay ends with its recording's last frame, unless --seconds says when.
  const bool untilRecordingEnds = !o.replayFile.empty() && !o.seconds;
  std::uint64_t lastFrame = script ? script->timeSteps.size() : 0;
  if (script)
    for (const host::InputEvent& e : script->events)
      if (e.frame) lastFrame = std::max(lastFrame, *e.frame);
  int code = 0;
  auto frame = [&]() -> bool {
    if (o.seconds && host.clock().unscaledTime + 1e-9 >= *o.seconds) return false;
    if (untilRecordingEnds && host.clock().frame >= lastFrame) return false;
    if (!presentation->PumpEvents()) return false;
    float dt = fixed;
    if (script) dt = script->TimeStep(host.clock().frame + 1, fixed);
    else if (realTime) {
      auto now = std::chrono::steady_clock::now();
      dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.001f, 0.1f);
      last = now;
    }
    host.Frame(dt);
    // Once the level is in (it loads at the end of the first frame).
    if (o.flock && host.clock().frame == 2) game::FillFlock(host, *o.flock);
    presentation->Present();
    if (host.quitRequested()) {
      code = *host.quitRequested();
      return false;
    }
    return true;
  };
  auto finish = [&] {
    if (!o.recordFile.empty() && !host::Input::StopRecording()) code = code ? code : 1;
    if (o.stateHash) std::printf("state-hash: %s\n", host::StateHashHex(host).c_str());
    if (!o.screenshot.empty() && !presentation->WriteScreenshot(o.screenshot)) code = 1;
  };
  RunFrameLoop(frame, finish);
  return code;
}
