// bench/draw: what a frame of Level1 costs with N sheep, drawn offscreen (the software
// renderer, as for screenshots) side by side with the same scene headless, in one run.
//
//   draw [--sizes 8,100,1000,5000] [--warmup FRAMES] [--frames FRAMES] [--size WxH]
//        [--every-triangle] [--autopilot] [--content DIR]
//
// Level1 is loaded as shipped; beyond its 8 sheep, copies of its first sheep are laid on a
// jittered grid over the open pasture (west of the corral's wings), the same places for both
// modes. A frame is Host::Frame(1/60) and Present(), so the offscreen figure is the game's
// frame plus its drawing and the difference is what drawing costs. The modes take turns per
// N, so that other work on the machine weighs on both alike. --every-triangle adds a column
// with the caches off: every renderer draws all its triangles every frame. --autopilot lets
// the shepherd play, so that the dog runs and the camera follows it: the still layer is then
// drawn again in every frame the camera moves.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "common/bench_args.h"
#include "game/autopilot/autopilot.h"
#include "game/level/flock_fill.h"
#include "game/session.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"
#include "host/render/draw_system.h"

namespace {

struct Plan {
  std::vector<int> sizes{8, 100, 1000, 5000};
  int warmup = 120;  // past the scene's start, the camera's first move and the layer's settling
  int frames = 300;
  int width = 1280, height = 720;
  bool everyTriangle = false;
  bool autopilot = false;
  std::string content = FLOCKWORK_CONTENT_DIR;
};

struct Figures {
  double mean = 0, median = 0, p95 = 0;
  std::size_t layer = 0, pictures = 0;
  int layerRedrawn = 0;  // frames of the measured ones
};

enum class Mode { Headless, Offscreen, EveryTriangle };

Figures Run(const Plan& plan, int sheep, Mode mode) {
  game::SessionOptions so;
  so.content = plan.content;
  so.seed = 7;
  std::string dir = "/tmp/flockwork-bench-draw";
  so.dataDir = dir + "/data";
  so.configDir = dir + "/config";
  so.display = mode == Mode::Headless ? host::DisplayOptions::Headless(plan.width, plan.height)
                                      : host::DisplayOptions::Offscreen(plan.width, plan.height);
  Figures f;
  game::GameSession session(so);
  host::Presentation* p = session.presentation();
  host::Host& host = session.host();
  if (plan.autopilot) game::InstallAutopilot(host);
  if (!p || !session.Start("Level1")) return f;
  session.RunFrames(2);  // the intro's frame and Level1's loading
  game::FillFlock(host, sheep);
  auto* draw = host.Get<host::WorldDrawSystem>();
  if (draw && mode == Mode::EveryTriangle) draw->SetCaching(false);
  const float dt = 1.0f / 60.0f;
  for (int i = 0; i < plan.warmup; ++i) {
    host.Frame(dt);
    p->Present();
  }
  std::vector<double> ms;
  for (int i = 0; i < plan.frames; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    host.Frame(dt);
    p->Present();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    if (draw && draw->stats().layerRedrawn) ++f.layerRedrawn;
  }
  for (double v : ms) f.mean += v;
  f.mean /= static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  f.median = ms[ms.size() / 2];
  f.p95 = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  if (draw) {
    f.layer = draw->stats().inLayer;
    f.pictures = draw->stats().pictures;
  }
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  Plan plan;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--sizes") plan.sizes = bench::ParseSizes(next());
    else if (a == "--warmup") plan.warmup = std::max(0, std::atoi(next().c_str()));
    else if (a == "--frames") plan.frames = std::max(1, std::atoi(next().c_str()));
    else if (a == "--every-triangle") plan.everyTriangle = true;
    else if (a == "--autopilot") plan.autopilot = true;
    else if (a == "--content") plan.content = next();
    else if (a == "--size") {
      std::string v = next();
      if (std::sscanf(v.c_str(), "%dx%d", &plan.width, &plan.height) != 2 || plan.width <= 0 || plan.height <= 0) {
        std::fprintf(stderr, "draw: --size needs WxH, like 1280x720, not '%s'\n", v.c_str());
        return 2;
      }
    } else {
      std::fprintf(stderr,
                   "usage: draw [--sizes 8,100,1000,5000] [--warmup FRAMES] [--frames FRAMES] [--size WxH]\n"
                   "            [--every-triangle] [--autopilot] [--content DIR]\n");
      return 2;
    }
  }
  if (plan.sizes.empty()) plan.sizes = Plan{}.sizes;
  host::Log::SetEcho(false);

  std::printf("bench/draw: Level1%s at %dx%d, ms per frame (mean / median / 95th percentile of %d frames after %d),\n"
              "load average %s\n\n",
              plan.autopilot ? " played by the autopilot" : "", plan.width, plan.height, plan.frames, plan.warmup,
              bench::LoadAverage().c_str());
  std::printf("%7s | %-22s | %-22s | %s%s\n", "sheep", "headless", "offscreen", "drawing",
              plan.everyTriangle ? " | offscreen, every triangle" : "");
  for (int n : plan.sizes) {
    Figures h = Run(plan, n, Mode::Headless);
    Figures o = Run(plan, n, Mode::Offscreen);
    std::printf("%7d | %6.2f / %6.2f / %6.2f | %6.2f / %6.2f / %6.2f | %6.2f  (layer %zu, redrawn %d, pictures %zu)", n,
                h.mean, h.median, h.p95, o.mean, o.median, o.p95, o.mean - h.mean, o.layer, o.layerRedrawn, o.pictures);
    if (plan.everyTriangle) {
      Figures e = Run(plan, n, Mode::EveryTriangle);
      std::printf(" | %7.2f / %7.2f / %7.2f", e.mean, e.median, e.p95);
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  return 0;
}
