// bench/flock: what one physics step of a pasture of N sheep costs in three designs (see
// worlds.h), measured in one run. Each world runs in a child process of its own, so that its
// peak memory is its own and no world inherits another's heap; the repeats of the worlds take
// turns, so that other work on the machine weighs on all three alike. --no-fork keeps them in
// this process (for valgrind; memory is then the process's).
//
//   flock [--sizes 100,500,...] [--scenario grazing,running] [--threads 1,4] [--warmup STEPS]
//         [--repeats R] [--steps S] [--worlds bare,sensor,host] [--content DIR] [--no-fork]
//
// Prints, for each scenario and N, milliseconds per step (median of the repeats, and their
// spread) of the floor, the sensor world and ours with each thread count, the ratios
// ours / floor and sensor / ours, peak memory, the seconds ours takes to tear the scene down,
// and the largest N whose host step stays under 20 ms (real time at 50 Hz).
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/bench_args.h"
#include "flock/worlds.h"

// Under valgrind --tool=callgrind --instr-atstart=no only the measured steps are counted.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace flockbench {
namespace {

constexpr int kMaxRepeats = 32;
constexpr double kBudgetMs = 20.0;

struct Plan {
  std::vector<int> sizes{100, 500, 1000, 2000, 5000, 10000};
  std::vector<Scenario> scenarios{Scenario::Grazing};
  std::vector<int> threads{1};  // one host world for each
  int warmup = 500;
  int repeats = 5;
  int steps = 60;
  bool bare = true, sensor = true, host = true;
  bool fork = true;
  std::string content = FLOCKWORK_CONTENT_DIR;
};

enum class Kind { Bare, Sensor, Host };
const char* Name(Kind k) { return k == Kind::Bare ? "floor" : k == Kind::Sensor ? "sensor" : "ours"; }

// Plain data, so a child process can hand it back through a pipe.
struct Result {
  bool ran = false;
  int repeats = 0;
  double ms[kMaxRepeats] = {};  // per step, one entry per repeat
  double buildSeconds = 0;
  double meanSpeed = 0;
  long triggerPairs = 0;
  long peakKiB = 0;
  double teardownSeconds = -1;
  std::uint64_t hash = 0;
  char error[256] = {};

  double Median() const {
    std::vector<double> v(ms, ms + repeats);
    std::sort(v.begin(), v.end());
    if (v.empty()) return 0;
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
  }
  double Min() const { return repeats ? *std::min_element(ms, ms + repeats) : 0; }
  double Max() const { return repeats ? *std::max_element(ms, ms + repeats) : 0; }
};

long StatusKiB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  std::size_t n = std::strlen(field);
  while (std::getline(in, line))
    if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':') return std::atol(line.c_str() + n + 1);
  return 0;
}

// Peak resident memory since the last reset.
void ResetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  if (clear) clear << "5";
}

// One world being measured: built and warmed up, then stepped one repeat at a time.
class Session {
 public:
  Session(Kind kind, int threads, const Pasture& pasture, const Plan& plan)
      : kind_(kind), threads_(threads), pasture_(pasture), plan_(plan) {}

  // Builds and warms up; `floorSpeed` is the bare world's mean wander speed.
  bool Prepare(float floorSpeed) {
    using Clock = std::chrono::steady_clock;
    try {
      ResetPeak();
      auto t0 = Clock::now();
      world_ = kind_ == Kind::Bare     ? MakeBareWorld(pasture_, floorSpeed)
               : kind_ == Kind::Sensor ? MakeSensorWorld(pasture_)
                                       : MakeHostWorld(pasture_, plan_.content, threads_);
      result_.buildSeconds = std::chrono::duration<double>(Clock::now() - t0).count();
      for (int i = 0; i < plan_.warmup; ++i) world_->Step();
      warmSpeed_ = world_->MeanSpeed();
      return true;
    } catch (const std::exception& e) {
      std::snprintf(result_.error, sizeof result_.error, "%s", e.what());
      world_.reset();
      return false;
    }
  }

  // Milliseconds per step over one repeat.
  double Repeat() {
    if (!world_) return 0;
    using Clock = std::chrono::steady_clock;
    CALLGRIND_START_INSTRUMENTATION;
    auto start = Clock::now();
    for (int i = 0; i < plan_.steps; ++i) world_->Step();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    CALLGRIND_STOP_INSTRUMENTATION;
    speed_ += world_->MeanSpeed();
    double perStep = ms / plan_.steps;
    if (result_.repeats < kMaxRepeats) result_.ms[result_.repeats++] = perStep;
    return perStep;
  }

  Result Finish() {
    if (world_) {
      result_.meanSpeed = result_.repeats ? speed_ / result_.repeats : world_->MeanSpeed();
      result_.triggerPairs = world_->TriggerPairs();
      result_.hash = world_->StateHash();
      result_.peakKiB = StatusKiB("VmHWM");
      result_.teardownSeconds = world_->Teardown();
      result_.ran = true;
    }
    return result_;
  }

  double warmSpeed() const { return warmSpeed_; }

  // The process ends soon after: tearing 10 000 objects down is not measured.
  void Abandon() { (void)world_.release(); }

 private:
  Kind kind_;
  int threads_;
  const Pasture& pasture_;
  const Plan& plan_;
  std::unique_ptr<BenchWorld> world_;
  Result result_;
  double speed_ = 0;
  double warmSpeed_ = 0;  // mean speed once warmed up
};

bool WriteAll(int fd, const void* data, std::size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w <= 0) return false;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
  return true;
}

bool ReadAll(int fd, void* data, std::size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    ssize_t r = read(fd, p, n);
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

// A world in a child process of its own (its own heap and its own peak memory), told by the
// parent when to step; while one world steps the others wait, so that a busy machine slows
// every world alike instead of whichever happened to run at the time.
class Runner {
 public:
  Runner(Kind kind, int threads, const Pasture& pasture, const Plan& plan)
      : kind_(kind), session_(kind, threads, pasture, plan) {
    if (!plan.fork) return;
    int down[2], up[2];
    if (pipe(down) != 0) return;
    if (pipe(up) != 0) {
      close(down[0]);
      close(down[1]);
      return;
    }
    std::fflush(stdout);
    pid_ = fork();
    if (pid_ < 0) {
      for (int fd : {down[0], down[1], up[0], up[1]}) close(fd);
      return;
    }
    if (pid_ == 0) {
      close(down[1]);
      close(up[0]);
      Serve(down[0], up[1]);
      _exit(0);
    }
    close(down[0]);
    close(up[1]);
    toChild_ = down[1];
    fromChild_ = up[0];
  }
  ~Runner() {
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }

  // Returns the world's mean speed once warmed up (0 when it failed).
  double Prepare(float floorSpeed) {
    if (pid_ <= 0) {
      ok_ = session_.Prepare(floorSpeed);
      return ok_ ? session_.warmSpeed() : 0;
    }
    char ok = 0;
    double speed = 0;
    ok_ = Ask('p') && WriteAll(toChild_, &floorSpeed, sizeof floorSpeed) && ReadAll(fromChild_, &ok, 1) &&
          ReadAll(fromChild_, &speed, sizeof speed) && ok;
    return ok_ ? speed : 0;
  }
  void Repeat() {
    if (!ok_) return;
    if (pid_ <= 0) {
      session_.Repeat();
      return;
    }
    double ms = 0;
    if (!Ask('r') || !ReadAll(fromChild_, &ms, sizeof ms)) ok_ = false;
  }
  Result Finish() {
    if (pid_ <= 0) return session_.Finish();
    Result r;
    if (!Ask('f') || !ReadAll(fromChild_, &r, sizeof r)) {
      r = Result{};
      std::snprintf(r.error, sizeof r.error, "the %s world's process ended without a result", Name(kind_));
    }
    return r;
  }

 private:
  bool Ask(char command) { return WriteAll(toChild_, &command, 1); }

  void Serve(int in, int out) {
    char command = 0;
    while (ReadAll(in, &command, 1)) {
      if (command == 'p') {
        float floorSpeed = 0;
        if (!ReadAll(in, &floorSpeed, sizeof floorSpeed)) return;
        char ok = session_.Prepare(floorSpeed) ? 1 : 0;
        double speed = session_.warmSpeed();
        if (!WriteAll(out, &ok, 1) || !WriteAll(out, &speed, sizeof speed)) return;
      } else if (command == 'r') {
        double ms = session_.Repeat();
        if (!WriteAll(out, &ms, sizeof ms)) return;
      } else if (command == 'f') {
        Result r = session_.Finish();
        session_.Abandon();
        WriteAll(out, &r, sizeof r);
        return;
      }
    }
  }

  Kind kind_;
  Session session_;
  pid_t pid_ = -1;
  int toChild_ = -1, fromChild_ = -1;
  bool ok_ = false;
};

using bench::ParseSizes;

bool ParseScenarios(const std::string& s, std::vector<Scenario>& out) {
  out.clear();
  std::stringstream in(s);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item == "grazing") out.push_back(Scenario::Grazing);
    else if (item == "running") out.push_back(Scenario::Running);
    else {
      std::fprintf(stderr, "flock: --scenario: '%s' is neither grazing nor running\n", item.c_str());
      return false;
    }
  }
  return !out.empty();
}
using bench::LoadAverage;

bool ParseArgs(int argc, char** argv, Plan& plan) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (a == "--sizes") plan.sizes = ParseSizes(next());
    else if (a == "--scenario") {
      if (!ParseScenarios(next(), plan.scenarios)) return false;
    } else if (a == "--threads") {
      plan.threads = ParseSizes(next());
      if (plan.threads.empty()) {
        std::fprintf(stderr, "flock: --threads needs counts such as 1 or 1,4\n");
        return false;
      }
    }
    else if (a == "--warmup") plan.warmup = std::max(0, std::atoi(next().c_str()));
    else if (a == "--repeats") plan.repeats = std::clamp(std::atoi(next().c_str()), 1, kMaxRepeats);
    else if (a == "--steps") plan.steps = std::max(1, std::atoi(next().c_str()));
    else if (a == "--content") plan.content = next();
    else if (a == "--no-fork") plan.fork = false;
    else if (a == "--worlds") {
      std::string w = next();
      plan.bare = w.find("bare") != std::string::npos || w.find("floor") != std::string::npos;
      plan.sensor = w.find("sensor") != std::string::npos;
      plan.host = w.find("host") != std::string::npos || w.find("ours") != std::string::npos;
    } else {
      std::fprintf(stderr, "flock: unknown argument '%s'\n", a.c_str());
      return false;
    }
  }
  return !plan.sizes.empty();
}

std::string CpuModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("model name", 0) == 0) {
      auto colon = line.find(':');
      return colon == std::string::npos ? line : line.substr(colon + 2);
    }
  return "unknown";
}

int UsableCores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

std::string Cell(const Result& r) {
  char buf[64];
  if (!r.ran) return "-";
  std::snprintf(buf, sizeof buf, "%8.3f [%.3f-%.3f]", r.Median(), r.Min(), r.Max());
  return buf;
}

std::string Mem(const Result& r) {
  char buf[16];
  if (!r.ran) return "-";
  std::snprintf(buf, sizeof buf, "%.0f", r.peakKiB / 1024.0);
  return buf;
}

std::string Ratio(const Result& a, const Result& b) {
  char buf[16];
  if (!a.ran || !b.ran || b.Median() <= 0) return "-";
  std::snprintf(buf, sizeof buf, "%.2f", a.Median() / b.Median());
  return buf;
}

const char* ScenarioName(Scenario s) { return s == Scenario::Running ? "running" : "grazing"; }

std::string Seconds(const Result& r) {
  char buf[16];
  if (!r.ran || r.teardownSeconds < 0) return "-";
  std::snprintf(buf, sizeof buf, "%.3f", r.teardownSeconds);
  return buf;
}

}  // namespace
}  // namespace flockbench

int main(int argc, char** argv) {
  using namespace flockbench;
  Plan plan;
  if (!ParseArgs(argc, argv, plan)) {
    std::fprintf(stderr,
                 "usage: flock [--sizes N,N,...] [--scenario grazing,running] [--threads T,T,...]\n"
                 "             [--warmup STEPS] [--repeats R] [--steps S] [--worlds bare,sensor,host]\n"
                 "             [--content DIR] [--no-fork]\n");
    return 2;
  }
  SheepValues values;
  try {
    values = ReadSheepValues(plan.content);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "flock: %s\n", e.what());
    return 1;
  }

  std::printf("flock benchmark: pasture of N sheep from %s/templates/sheep.json, %.1f m apart (as Level1)\n",
              plan.content.c_str(), kSpacing);
  std::printf("grazing: no dog; running: rand_weight %.1f and a dog driving a figure of eight through the flock\n",
              kRunningRandWeight);
  std::printf("machine: %u cores (hardware threads), %d usable by this process; %s\n",
              std::thread::hardware_concurrency(), UsableCores(), CpuModel().c_str());
  std::printf("each world: %d warm-up steps, then %d repeats of %d steps of %.0f ms, the worlds taking turns\n",
              plan.warmup, plan.repeats, plan.steps, kStep * 1000);
  std::printf("load average at start: %s\n", LoadAverage().c_str());
  std::printf("ms per physics step: median [min-max] of the repeats; ours xT = ours with T step workers;\n"
              "ratios against ours x%d; peak = resident memory high-water mark; teardown = ours x%d's scene teardown\n\n",
              plan.threads[0], plan.threads[0]);
  std::string header;
  {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%-8s %6s | %-26s | %-26s", "scenario", "N", "floor ms", "sensor ms");
    header = buf;
    for (int t : plan.threads) {
      std::snprintf(buf, sizeof buf, " | ours x%-2d ms%-15s", t, "");
      header += buf;
    }
    std::snprintf(buf, sizeof buf, " | %10s | %11s | %-14s | %8s | %-15s | %s", "ours/floor", "sensor/ours",
                  "peak MB f/s/o", "teardown", "trig pairs s/o", "speed m/s f/s/o");
    header += buf;
  }
  std::printf("%s\n", header.c_str());
  std::fflush(stdout);

  int largest = 0;
  bool anyHost = false;
  std::vector<std::string> notes;
  for (Scenario scenario : plan.scenarios)
    for (int n : plan.sizes) {
      Pasture pasture = MakePasture(n, values, 1, scenario);
      // The host worlds warm up first: the floor wanders at the speed the real flock then has.
      struct World {
        Kind kind;
        int threads;
      };
      std::vector<World> worlds;
      if (plan.host)
        for (int t : plan.threads) worlds.push_back({Kind::Host, t});
      if (plan.sensor) worlds.push_back({Kind::Sensor, 1});
      if (plan.bare) worlds.push_back({Kind::Bare, 1});
      std::vector<std::unique_ptr<Runner>> runners;
      for (const World& w : worlds) runners.push_back(std::make_unique<Runner>(w.kind, w.threads, pasture, plan));
      float floorSpeed = kDefaultFloorSpeed;
      bool speedSet = false;
      for (std::size_t i = 0; i < runners.size(); ++i) {
        double speed = runners[i]->Prepare(floorSpeed);
        if (worlds[i].kind == Kind::Host && speed > 0 && !speedSet) {
          floorSpeed = static_cast<float>(speed);
          speedSet = true;
        }
      }
      // Round robin, starting one further each time.
      for (int rep = 0; rep < plan.repeats; ++rep)
        for (std::size_t i = 0; i < runners.size(); ++i) runners[(rep + i) % runners.size()]->Repeat();
      Result bare, sensor;
      std::vector<Result> ours;
      for (std::size_t i = 0; i < worlds.size(); ++i) {
        Result r = runners[i]->Finish();
        if (worlds[i].kind == Kind::Bare) bare = r;
        else if (worlds[i].kind == Kind::Sensor) sensor = r;
        else ours.push_back(r);
      }
      runners.clear();
      if (ours.empty()) ours.resize(plan.threads.size());
      const Result& first = ours[0];
      for (const Result* r : {&bare, &sensor})
        if (r->error[0]) notes.push_back(std::string(ScenarioName(scenario)) + " N=" + std::to_string(n) + ": " + r->error);
      for (const Result& r : ours)
        if (r.error[0]) notes.push_back(std::string(ScenarioName(scenario)) + " N=" + std::to_string(n) + ": " + r.error);
      char pairs[48], speed[48], mem[48];
      std::snprintf(pairs, sizeof pairs, "%ld/%ld", sensor.triggerPairs, first.triggerPairs);
      std::snprintf(speed, sizeof speed, "%.2f/%.2f/%.2f", bare.meanSpeed, sensor.meanSpeed, first.meanSpeed);
      std::snprintf(mem, sizeof mem, "%s/%s/%s", Mem(bare).c_str(), Mem(sensor).c_str(), Mem(first).c_str());
      std::printf("%-8s %6d | %-26s | %-26s", ScenarioName(scenario), n, Cell(bare).c_str(), Cell(sensor).c_str());
      for (const Result& r : ours) std::printf(" | %-26s", Cell(r).c_str());
      std::printf(" | %10s | %11s | %-14s | %8s | %-15s | %s\n", Ratio(first, bare).c_str(), Ratio(sensor, first).c_str(),
                  mem, Seconds(first).c_str(), pairs, speed);
      std::fflush(stdout);
      for (std::size_t i = 0; i < ours.size(); ++i) {
        const Result& r = ours[i];
        if (!r.ran) continue;
        anyHost = true;
        char h[128];
        std::snprintf(h, sizeof h, "%s N=%d: ours x%d state %016llx, built in %.2f s", ScenarioName(scenario), n,
                      plan.threads[i], static_cast<unsigned long long>(r.hash), r.buildSeconds);
        notes.push_back(h);
        if (r.Median() < kBudgetMs) largest = std::max(largest, n);
      }
    }
  std::printf("\n");
  for (const std::string& s : notes) std::printf("%s\n", s.c_str());
  std::printf("load average at end: %s\n", LoadAverage().c_str());
  if (anyHost) {
    if (largest > 0) std::printf("largest N whose host step stays under %.0f ms: %d\n", kBudgetMs, largest);
    else std::printf("largest N whose host step stays under %.0f ms: none of those measured\n", kBudgetMs);
  }
  return 0;
}
