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

struct Pasture {
  SheepValues sheep;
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
Pasture MakePasture(int count, const SheepValues& values, std::uint64_t seed);

}  // namespace flockbench
