// bench/draw: what a frame costs drawn offscreen (the software renderer, as for screenshots)
// side by side with the same scene headless, in one run; the UI's share of the drawing; and
// how many allocations a frame makes.
//
//   draw [--scene NAME[,NAME...]|all] [--sizes 8,100,1000,5000] [--warmup FRAMES] [--frames FRAMES]
//        [--size WxH] [--show OBJECT] [--flag NAME] [--template PATH] [--language CODE]
//        [--screenshot FILE.png]
//        [--every-triangle] [--autopilot] [--content DIR]
//
// Without --scene: Level1 with N sheep. Beyond its 8 sheep, copies of its first sheep are laid
// on a jittered grid over the open pasture (west of the corral's wings), the same places for
// both modes. With --scene: each scene as shipped, one line each ("all": every scene of the
// project). --show opens a window that starts hidden ("Lose screen", "Win screen") once the
// scene runs; --flag sets an animator flag ("levels" slides the menu's levels panel in);
// --template places a template (the advert card). A frame is Host::Frame(1/60) and Present(), so the offscreen figure is the game's
// frame plus its drawing and the difference is what drawing costs; "ui" is the UI draw pass
// alone. The modes take turns, so that other work on the machine weighs on both alike.
// --every-triangle adds a column with the caches off. --autopilot lets the shepherd play.
// "allocs" counts the allocations of a measured frame, headless and offscreen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/bench_args.h"
#include "draw/counting_allocator.h"
#include "game/autopilot/autopilot.h"
#include "game/level/flock_fill.h"
#include "game/session.h"
#include "host/anim/animator.h"
#include "host/content/content_library.h"
#include "host/content/instantiate.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/render/draw_system.h"
#include "host/render/presentation.h"
#include "host/ui/ui_draw_system.h"

namespace {

struct Plan {
  std::vector<int> sizes{8, 100, 1000, 5000};
  std::vector<std::string> scenes;  // none: Level1 with each of `sizes` sheep
  int warmup = 120;  // past the scene's start, the camera's first move and the layer's settling
  int frames = 300;
  int width = 1280, height = 720;
  bool everyTriangle = false;
  bool autopilot = false;
  std::string show, flag, templ, language, screenshot;
  std::string content = FLOCKWORK_CONTENT_DIR;
};

struct Figures {
  double mean = 0, median = 0, p95 = 0, ui = 0, allocations = 0;
  std::size_t layer = 0, pictures = 0;
  int layerRedrawn = 0;  // frames of the measured ones
};

enum class Mode { Headless, Offscreen, EveryTriangle };

// The object named `name`, shown or hidden.
host::SceneObject* FindAny(host::Scene& scene, const std::string& name) {
  host::SceneObject* found = nullptr;
  scene.VisitAll(true, [&](const host::SceneObject& o) {
    if (!found && o.name == name) found = const_cast<host::SceneObject*>(&o);
    return !found;
  });
  return found;
}

Figures Run(const Plan& plan, const std::string& scene, int sheep, Mode mode) {
  game::SessionOptions so;
  so.content = plan.content;
  so.seed = 7;
  so.language = plan.language;
  std::string dir = "/tmp/flockwork-bench-draw";
  so.dataDir = dir + "/data";
  so.configDir = dir + "/config";
  so.display = mode == Mode::Headless ? host::DisplayOptions::Headless(plan.width, plan.height)
                                      : host::DisplayOptions::Offscreen(plan.width, plan.height);
  Figures f;
  game::GameSession session(so);
  session.settings().SetInt("privacykey", 1);
  host::Presentation* p = session.presentation();
  host::Host& host = session.host();
  if (plan.autopilot) game::InstallAutopilot(host);
  if (!p || !session.Start(scene)) return f;
  session.RunFrames(2);  // the intro's frame and the scene's loading
  game::FillFlock(host, sheep);
  if (!plan.show.empty()) {
    host::SceneObject* o = FindAny(host.scene(), plan.show);
    if (!o) std::fprintf(stderr, "draw: %s has no object '%s'\n", scene.c_str(), plan.show.c_str());
    for (; o; o = o->parentObject())
      if (!o->activeSelf()) o->SetActive(true);
  }
  if (!plan.flag.empty())
    for (host::Animator* a : host.scene().FindAll<host::Animator>()) a->SetBool(plan.flag, true);
  if (!plan.templ.empty()) {
    std::string error;
    host::TemplateRef ref{plan.templ, session.content().GetTemplate(plan.templ, error), {}};
    if (!ref.IsSet() || !host::Instantiate(ref)) std::fprintf(stderr, "draw: %s: %s\n", plan.templ.c_str(), error.c_str());
  }
  auto* draw = host.Get<host::WorldDrawSystem>();
  auto* ui = host.Get<host::UiDrawSystem>();
  if (draw && mode == Mode::EveryTriangle) draw->SetCaching(false);
  const float dt = 1.0f / 60.0f;
  for (int i = 0; i < plan.warmup; ++i) {
    host.Frame(dt);
    p->Present();
  }
  std::vector<double> ms;
  std::uint64_t allocations = 0;
  for (int i = 0; i < plan.frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    std::uint64_t a0 = bench::AllocationCount();
    host.Frame(dt);
    p->Present();
    allocations += bench::AllocationCount() - a0;
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (draw && draw->stats().layerRedrawn) ++f.layerRedrawn;
    if (ui) f.ui += ui->lastDrawMs();
  }
  if (!plan.screenshot.empty() && mode == Mode::Offscreen) p->WriteScreenshot(plan.screenshot);
  for (double v : ms) f.mean += v;
  f.mean /= static_cast<double>(ms.size());
  f.ui /= static_cast<double>(ms.size());
  f.allocations = static_cast<double>(allocations) / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  f.median = ms[ms.size() / 2];
  f.p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  if (draw) {
    f.layer = draw->stats().inLayer;
    f.pictures = draw->stats().pictures;
  }
  return f;
}

std::vector<std::string> ProjectScenes(const std::string& content) {
  std::ifstream in(std::filesystem::path(content) / "project.json");
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> out;
  if (j.is_object())
    for (auto& s : j.value("scenes", nlohmann::json::array()))
      if (s.is_string()) out.push_back(std::filesystem::path(s.get<std::string>()).stem().string());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  Plan plan;
  std::string scenes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--sizes") plan.sizes = bench::ParseSizes(next());
    else if (a == "--scene") scenes = next();
    else if (a == "--warmup") plan.warmup = std::max(0, std::atoi(next().c_str()));
    else if (a == "--frames") plan.frames = std::max(1, std::atoi(next().c_str()));
    else if (a == "--every-triangle") plan.everyTriangle = true;
    else if (a == "--autopilot") plan.autopilot = true;
    else if (a == "--content") plan.content = next();
    else if (a == "--show") plan.show = next();
    else if (a == "--flag") plan.flag = next();
    else if (a == "--template") plan.templ = next();
    else if (a == "--language") plan.language = next();
    else if (a == "--screenshot") plan.screenshot = next();
    else if (a == "--size") {
      std::string v = next();
      if (std::sscanf(v.c_str(), "%dx%d", &plan.width, &plan.height) != 2 || plan.width <= 0 || plan.height <= 0) {
        std::fprintf(stderr, "draw: --size needs WxH, like 1280x720, not '%s'\n", v.c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr,
                   "usage: draw [--scene NAME[,NAME...]|all] [--sizes 8,100,1000,5000] [--warmup FRAMES]\n"
                   "            [--frames FRAMES] [--size WxH] [--show OBJECT] [--flag NAME] [--template PATH]\n"
                   "            [--language CODE]\n"
                   "            [--screenshot FILE.png] [--every-triangle] [--autopilot] [--content DIR]\n");
      return 2;
    }
  }
  if (plan.sizes.empty()) plan.sizes = Plan{}.sizes;
  if (scenes == "all") plan.scenes = ProjectScenes(plan.content);
  else
    for (std::size_t at = 0; !scenes.empty() && at <= scenes.size();) {
      std::size_t comma = scenes.find(',', at);
      std::string s = scenes.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
      if (!s.empty()) plan.scenes.push_back(s);
      if (comma == std::string::npos) break;
      at = comma + 1;
    }
  host::Log::SetEcho(false);

  std::printf("bench/draw: %s%s%s at %dx%d, ms per frame (mean / median / 95th percentile of %d frames after %d),\n"
              "load average %s\n\n",
              plan.scenes.empty() ? "Level1" : "each scene", plan.autopilot ? " played by the autopilot" : "",
              plan.show.empty() ? "" : (" showing '" + plan.show + "'").c_str(), plan.width, plan.height, plan.frames,
              plan.warmup, bench::LoadAverage().c_str());
  std::printf("%-22s | %-22s | %-22s | %7s | %6s | %-15s%s\n", plan.scenes.empty() ? "sheep" : "scene", "headless",
              "offscreen", "drawing", "ui", "allocs (h / o)", plan.everyTriangle ? " | offscreen, every triangle" : "");
  struct Line {
    std::string scene, label;
    int sheep;
  };
  std::vector<Line> lines;
  if (plan.scenes.empty())
    for (int n : plan.sizes) lines.push_back({"Level1", std::to_string(n), n});
  else
    for (const std::string& s : plan.scenes) lines.push_back({s, s, 0});
  for (const Line& l : lines) {
    Figures h = Run(plan, l.scene, l.sheep, Mode::Headless);
    Figures o = Run(plan, l.scene, l.sheep, Mode::Offscreen);
    std::printf("%-22s | %6.2f / %6.2f / %6.2f | %6.2f / %6.2f / %6.2f | %7.2f | %6.2f | %6.1f / %6.1f  (layer %zu, redrawn %d, pictures %zu)",
                l.label.c_str(), h.mean, h.median, h.p95, o.mean, o.median, o.p95, o.mean - h.mean, o.ui, h.allocations,
                o.allocations, o.layer, o.layerRedrawn, o.pictures);
    if (plan.everyTriangle) {
      Figures e = Run(plan, l.scene, l.sheep, Mode::EveryTriangle);
      std::printf(" | %7.2f / %7.2f / %7.2f", e.mean, e.median, e.p95);
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
