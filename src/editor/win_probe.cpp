/*
 * Plays a level under the autopilot in child processes and gathers how each run ended. RunProbe is
 * the child's side: it steps a session at a fixed rate and prints its result as text. WinProbe is
 * the parent's side: Start records the job, and each Poll collects ended children and forks new
 * ones. ParseProbeOutput turns the printed lines back into runs, so their format must change on
 * both sides together. MakeOverlayContent builds a content folder with the edited scene in place.
 */
#include "editor/win_probe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/autopilot/autopilot.h"
#include "game/level/game_manager.h"
#include "game/session.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/services/durable_file.h"

namespace fs = std::filesystem;

namespace editor {

namespace {

// The reach grows with the object's scale but does not shrink below scale 1: an x scale of 2
// reaches 7 units to each side, while 0.5 still reaches 3.5.
bool InsideAnyPen(host::Host& host, float x, float y) {
  bool inside = false;
  host.scene().VisitAll(false, [&](const host::SceneObject& o) {
    if (o.GetComponentByTypeName("SheepsInsideCorral") == nullptr) return true;
    host::Vec3 p = o.transform().position();
    host::Vec3 s = o.transform().lossyScale();
    // The pen's trigger is its object's box; a generous square around it is near enough here.
    if (std::fabs(x - p.x) < 3.5f * std::max(1.0f, s.x) && std::fabs(y - p.y) < 3.2f * std::max(1.0f, s.y)) inside = true;
    return !inside;
  });
  return inside;
}

}  // namespace

int RunProbe(const fs::path& content, const std::string& scene, unsigned seed, double limitSeconds) {
  // The process id keeps runs that go on side by side from sharing saved progress, which is read
  // back below to decide the result.
  fs::path data = fs::temp_directory_path() / ("flockwork_probe_" + std::to_string(getpid()));
  fs::create_directories(data / "data");
  fs::create_directories(data / "config");
  game::SessionOptions o;
  o.content = content;
  o.dataDir = data / "data";
  o.configDir = data / "config";
  o.seed = seed;
  host::Log::SetEcho(false);
  double won = -1, t = 0;
  std::vector<std::pair<float, float>> stuck;
  {
    // The session lives in its own block so that it is destroyed before the saved progress is
    // read.
    game::GameSession session(o);
    game::InstallAutopilot(session.host());
    if (!session.Start(scene)) {
      std::printf("probe: error the scene does not start\n");
      fs::remove_all(data);
      return 0;
    }
    host::Host& host = session.host();
    std::map<const host::SceneObject*, std::pair<float, float>> last;
    const float dt = 1.0f / 60.0f;
    int frame = 0;
    // `t` adds up simulated steps of 1/60 s, not clock time: a limit of 300 is about 18000 frames.
    for (; t < limitSeconds && !host.quitRequested(); ++frame) {
      host.Frame(dt);
      t += dt;
      game::GameManager* m = game::GameManager::instance.get();
      // The level counts as over once its manager exists but is no longer active; whether it was
      // won is settled after the loop.
      if (m && !m->isActiveAndEnabled()) {
        won = t;
        break;
      }
      // Positions are sampled every 30 frames, half a simulated second. A sheep's first sample is
      // only recorded; later ones count as stuck when it moved less than 0.05 units since the last
      // and is outside the pens.
      if (frame % 30 != 0) continue;
      for (host::SceneObject* s : host.scene().FindWithTag("sheep")) {
        host::Vec3 p = s->transform().position();
        auto it = last.find(s);
        if (it != last.end() && std::hypot(p.x - it->second.first, p.y - it->second.second) < 0.05f &&
            !InsideAnyPen(host, p.x, p.y))
          stuck.emplace_back(p.x, p.y);
        last[s] = {p.x, p.y};
      }
    }
  }
  // A level that ended before the limit may have ended lost; the saved best time tells.
  bool wonForReal = false;
  if (won >= 0) {
    std::ifstream in(o.dataDir / "gameProgress");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // With exceptions off, a missing or broken file gives a discarded value. That is neither
    // object nor array, so the walk finds nothing and the run is reported lost.
    auto j = nlohmann::json::parse(text, nullptr, false);
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& v) {
      if (v.is_object()) {
        if (v.value("currentSceneName", "") == scene && v.contains("result") && v["result"].is_number() && v["result"].get<double>() > 0)
          wonForReal = true;
        for (auto& [k, x] : v.items()) walk(x);
      } else if (v.is_array()) {
        for (auto& x : v) walk(x);
      }
    };
    walk(j);
  }
  std::printf("probe: %s %.2f\n", wonForReal ? "won" : "lost", won >= 0 ? won : t);
  for (auto& [x, y] : stuck) std::printf("stuck: %.2f %.2f\n", x, y);
  std::error_code ec;
  fs::remove_all(data, ec);
  return 0;
}

// On failure the returned path is empty and `error` says why.
fs::path MakeOverlayContent(const fs::path& content, const std::string& sceneFile, const std::string& sceneText,
                            std::string& error, const std::string& purpose) {
  fs::path root = fs::temp_directory_path() / ("flockwork_edit_" + purpose + "_" + std::to_string(getpid()));
  std::error_code ec;
  // Clears an overlay this process made earlier for the same purpose, so files since removed from
  // the content do not linger in it.
  fs::remove_all(root, ec);
  fs::create_directories(root, ec);
  // A real copy: the content loader refuses links that lead out of its folder. A few
  // megabytes, copied in milliseconds.
  fs::path absContent = fs::absolute(content);
  fs::copy(absContent, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (ec) {
    error = "cannot copy the content folder: " + ec.message();
    return {};
  }
  if (std::string why = host::WriteFileWhole(root / sceneFile, sceneText); !why.empty()) {
    error = why;
    return {};
  }
  std::ifstream in(absContent / "project.json");
  nlohmann::ordered_json project = nlohmann::ordered_json::parse(in, nullptr, false);
  if (project.is_discarded() || !project.contains("scenes")) {
    error = "project.json cannot be read";
    return {};
  }
  auto& scenes = project["scenes"];
  // Added only when absent, so a scene the project already has is not listed twice.
  if (std::find(scenes.begin(), scenes.end(), sceneFile) == scenes.end()) scenes.push_back(sceneFile);
  host::WriteFileWhole(root / "project.json", project.dump(1) + "\n");
  return root;
}

ProbeRun ParseProbeOutput(const std::string& text) {
  ProbeRun r;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    char word[16] = {};
    double v = 0;
    float x = 0, y = 0;
    // %15s leaves room for the terminator in `word`. The child's "probe: error the scene does not
    // start" fills only one field, since "the" is no number, so the run keeps its defaults: lost,
    // 0 seconds.
    if (std::sscanf(line.c_str(), "probe: %15s %lf", word, &v) == 2) {
      r.won = std::string(word) == "won";
      r.seconds = v;
    } else if (std::sscanf(line.c_str(), "stuck: %f %f", &x, &y) == 2) {
      r.stuck.emplace_back(x, y);
    }
  }
  return r;
}

// Children still running are killed and reaped with the probe.
WinProbe::~WinProbe() { Stop(); }

void WinProbe::Start(const fs::path& binary, const fs::path& content, const std::string& scene, int seeds, int parallel,
                     double limitSeconds) {
  // Must come before the fields are set: it ends the previous job's children and moves `next_` to
  // the old total. No child starts here; the first Poll does that.
  Stop();
  binary_ = binary;
  content_ = content;
  scene_ = scene;
  seeds_ = seeds;
  // With no slots Poll would never fork, and running() would stay true.
  parallel_ = std::max(1, parallel);
  limit_ = limitSeconds;
  next_ = 0;
  runs_.clear();
  folder_ = fs::temp_directory_path() / ("flockwork_probe_out_" + std::to_string(getpid()));
  fs::create_directories(folder_);
}

void WinProbe::Poll() {
  for (auto it = children_.begin(); it != children_.end();) {
    int status = 0;
    // WNOHANG gives 0 for a child still running, so the call does not block. Runs are stored in
    // the order they end, not by seed.
    if (waitpid(it->pid, &status, WNOHANG) == it->pid) {
      std::ifstream in(it->out);
      runs_.push_back(ParseProbeOutput(std::string((std::istreambuf_iterator<char>(in)), {})));
      std::error_code ec;
      fs::remove(it->out, ec);
      it = children_.erase(it);
    } else {
      ++it;
    }
  }
  // Starting after collecting lets a freed slot refill in the same call. With 10 seeds and 4 slots
  // the first call starts seeds 1 to 4; once two have ended, the next starts 5 and 6.
  while (next_ < seeds_ && static_cast<int>(children_.size()) < parallel_) {
    unsigned seed = static_cast<unsigned>(next_ + 1);
    fs::path out = folder_ / ("run" + std::to_string(seed) + ".txt");
    std::string seedText = std::to_string(seed), limitText = std::to_string(limit_);
    pid_t pid = fork();
    if (pid == 0) {
      int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
      }
      execl(binary_.c_str(), binary_.c_str(), "edit", "--probe", scene_.c_str(), "--content", content_.c_str(), "--seed",
            seedText.c_str(), "--seconds", limitText.c_str(), static_cast<char*>(nullptr));
      // Reached only when exec failed. _exit skips the destructors and buffered output the fork
      // copied from the parent; with no result line written, the run parses as lost.
      _exit(127);
    }
    ++next_;
    // A failed fork is recorded as a lost run, so done() still reaches total().
    if (pid > 0) children_.push_back({pid, out});
    else runs_.push_back(ProbeRun{});
  }
}

void WinProbe::Stop() {
  for (Child& c : children_) {
    kill(c.pid, SIGKILL);
    // The blocking wait reaps the killed child, so no zombie is left.
    waitpid(c.pid, nullptr, 0);
  }
  children_.clear();
  // With no seed due and no child left, running() turns false; results already collected stay in
  // `runs_`.
  next_ = seeds_;
}

int WinProbe::Wins() const {
  return static_cast<int>(std::count_if(runs_.begin(), runs_.end(), [](const ProbeRun& r) { return r.won; }));
}

double WinProbe::MedianWinSeconds() const {
  std::vector<double> t;
  for (const ProbeRun& r : runs_)
    if (r.won) t.push_back(r.seconds);
  if (t.empty()) return 0;
  std::sort(t.begin(), t.end());
  // For an even count this is the upper of the middle two: wins at 20, 25, 30 and 40 give 30.
  return t[t.size() / 2];
}

double WinProbe::WorstSeconds() const {
  double worst = 0;
  // A lost run counts as the full limit, whatever time it printed.
  for (const ProbeRun& r : runs_) worst = std::max(worst, r.won ? r.seconds : limit_);
  return worst;
}

}  // namespace editor
