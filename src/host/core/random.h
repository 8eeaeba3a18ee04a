#pragma once
// The game's one random generator: seeded from the clock, or by --seed for tests and replays.
#include <cstdint>
#include <random>

#include "host/core/math.h"

namespace host {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static void SeedFromClock();
  static std::uint64_t CurrentSeed();
  static int Range(int a, int b);        // [a, b); a when b <= a
  static float Range(float a, float b);  // [a, b]
  static float Value();                  // [0, 1]
  static Vec2 InsideUnitCircle();
  static Vec3 InsideUnitSphere();

 // The raw engine, for code that needs its own distributions.
  static std::mt19937_64& Engine();
};

}  // namespace host
