// bench/autopilot: what the shepherd autopilot's own work costs a frame with N sheep: reading
// the dog, the sheep and the bones from the scene, then planning the dog's way (ShepherdPlanner::
// Steer, the route round the flock included). Level1 is loaded and N sheep are copied into its
// pasture on a grid; the sheep are not stepped, so every size plans over the same kind of field.
//
//   autopilot [--sizes 1000,5000,...] [--frames F] [--content DIR]
//
// Prints milliseconds a frame (median of F frames) for the reading and for the planning.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/bench_args.h"
#include "game/autopilot/level_view.h"
#include "game/session.h"
#include "host/content/content_library.h"
#include "host/content/instantiate.h"
#include "host/core/log.h"

namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes{1000, 2000, 5000, 10000, 20000};
  int frames = 30;
  std::string content = FLOCKWORK_CONTENT_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    std::string v = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--sizes") sizes = bench::ParseSizes(v), ++i;
    else if (a == "--frames") frames = std::max(1, std::atoi(v.c_str())), ++i;
    else if (a == "--content") content = v, ++i;
    else {
      std::fprintf(stderr, "usage: autopilot [--sizes N,N,...] [--frames F] [--content DIR]\n");
      return 2;
    }
  }
  std::printf("autopilot benchmark: Level1 with N more sheep on a grid in its pasture; ms a frame, median of %d\n",
              frames);
  std::printf("load average at start: %s\n", bench::LoadAverage().c_str());
  std::printf("%6s | %10s | %10s | %10s\n", "N", "read ms", "plan ms", "total ms");
  using Clock = std::chrono::steady_clock;
  for (int n : sizes) {
    game::SessionOptions o;
    o.content = content;
    o.dataDir = "/tmp/flockwork-bench-autopilot/data";
    o.configDir = "/tmp/flockwork-bench-autopilot/config";
    o.seed = 1;
    game::GameSession session(o);
    if (!session.Start("Level1")) return 1;
    host::Host& h = session.host();
    game::LevelView view;
    game::CorralView corral;
    if (!game::ReadFences(h, view) || !game::ReadCorral(h, view, corral)) {
      std::fprintf(stderr, "autopilot: Level1 has no fences or corral\n");
      return 1;
    }
    game::ShepherdPlanner planner;
    game::BuildFenceGrid(planner, view);
    planner.SetCorral(corral);
    std::string error;
    host::TemplateRef sheep;
    sheep.path = "templates/sheep.json";
    sheep.tree = h.Get<host::ContentLibrary>()->GetTemplate(sheep.path, error);
    if (!sheep.tree) {
      std::fprintf(stderr, "autopilot: %s\n", error.c_str());
      return 1;
    }
    // On a grid over the pasture, away from its fences.
    host::Vec2 lo = view.worldMin + host::Vec2{2, 2}, hi = view.worldMax - host::Vec2{2, 2};
    int cols = std::max(1, static_cast<int>(std::sqrt(n * (hi.x - lo.x) / std::max(1.0f, hi.y - lo.y))));
    int rows = (n + cols - 1) / cols;
    for (int i = 0; i < n; ++i) {
      float x = lo.x + (hi.x - lo.x) * (static_cast<float>(i % cols) + 0.5f) / static_cast<float>(cols);
      float y = lo.y + (hi.y - lo.y) * (static_cast<float>(i / cols) + 0.5f) / static_cast<float>(rows);
      host::Instantiate(sheep, {x, y, 0});
    }
    h.Frame(0);  // the copies start
    std::vector<double> read, plan;
    for (int f = 0; f < frames; ++f) {
      auto t0 = Clock::now();
      game::ReadActors(h, view);
      auto t1 = Clock::now();
      host::Vec2 stick = planner.Steer(view.dog, view.sheep);
      auto t2 = Clock::now();
      (void)stick;
      read.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
      plan.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
    }
    double r = Median(read), p = Median(plan);
    std::printf("%6d | %10.3f | %10.3f | %10.3f   (%zu sheep seen)\n", n, r, p, r + p, view.sheep.size());
    std::fflush(stdout);
    host::Log::Clear();
  }
  return 0;
}
