#pragma once
// The fenced pasture the three worlds are built from: the same sheep at the same places and
// headings, the same fences, the same sheep values (read from the real sheep template).
#include <cstdint>
#include <string>
#include <vector>

namespace flockbench {

struct Vec {
  float x = 0, y = 0;
};

// What a sheep is, as content/templates/sheep.json says.
struct SheepValues {
  float bodyRadius = 0.35f;
  float triggerRadius = 1.6f;
  float mass = 1;
  float cohesion_weight = 0, cohesion_radius = 0, separation_weight = 0, separation_radius = 0;
  float average_speed_weight = 0, maxSpeed = 0, rotateSpeedDegrees = 0, rand_weight = 0;
  std::uint32_t obstacleMask = 0;  // layers the probes look for
  int sheepLayer = 0;
  int fenceLayer = 0;
  Vec probes[3];                   // left, middle, right, in the sheep's frame
};

struct Fence {
  Vec center, size;
};

// Grazing: the flock as the template makes it, no dog. Running: the wander raised tenfold (about
// 1.2 m/s instead of 0.2) and a dog driving through the flock on a fixed path.
enum class Scenario { Grazing, Running };

struct Pasture {
  SheepValues sheep;
  bool running = false;
  Vec dogReach;  // half sizes of the dog's figure of eight, round the pasture's centre
  std::vector<Vec> positions;
  std::vector<float> headings;  // degrees
  std::vector<Fence> fences;
  std::uint64_t seed = 1;
};

// Level1's flock stands about 1.4 m apart (mean nearest neighbour 1.38 m); the pasture keeps
// that density on a jittered grid and fences it in with a few metres to spare.
constexpr float kSpacing = 1.4f;
constexpr float kJitter = 0.15f;
constexpr float kMargin = 3.0f;

// Reads the sheep template and the project's layers; throws with the file and field on bad input.
SheepValues ReadSheepValues(const std::string& contentDir);
Pasture MakePasture(int count, const SheepValues& values, std::uint64_t seed, Scenario scenario);

// The running flock's wander weight, and the dog's body and push (as Level1's dog).
constexpr float kRunningRandWeight = 3.0f;
constexpr float kDogRadius = 0.4f;
constexpr float kDogSpeed = 5.0f;  // m/s at the path's fastest
constexpr float kDogPushRadius = 2.6f;
constexpr float kDogPush = 14.0f;

// Where the dog is `seconds` into the run: a figure of eight through the middle of the flock.
Vec DogAt(const Pasture& p, float seconds);

}  // namespace flockbench
