/*
 * Draws all numbers from one shared engine, so a seed replays a run as long as the order of draws
 * stays the same.
 */
#include "host/core/random.h"

#include <chrono>

namespace host {
namespace {
std::uint64_t g_seed = 1;
}

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(g_seed);
  return engine;
}

void Random::Seed(std::uint64_t seed) {
  g_seed = seed;
  Engine().seed(seed);
}

void Random::SeedFromClock() {
  Seed(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::uint64_t Random::CurrentSeed() { return g_seed; }

// Uniform draws are made from raw bits so that a given seed yields the same numbers
// with every standard library.
static double Unit53() { return static_cast<double>(Random::Engine()() >> 11) * (1.0 / 9007199254740991.0); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // Widening to 64 bits keeps b - a from overflowing. Range(3, 7) has a span of 4 and yields 3 to
  // 6.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>(Engine()() % span));
}

float Random::Range(float a, float b) { return static_cast<float>(a + (b - a) * Unit53()); }

float Random::Value() { return static_cast<float>(Unit53()); }

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    // Points outside the circle are thrown away and redrawn, which keeps the spread even. Braces
    // fix the order of the two draws, x before y; constructor parentheses would not.
    Vec2 p{static_cast<float>(Unit53() * 2 - 1), static_cast<float>(Unit53() * 2 - 1)};
    if (p.LengthSquared() <= 1.0f) return p;
  }
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    Vec3 p{static_cast<float>(Unit53() * 2 - 1), static_cast<float>(Unit53() * 2 - 1),
           static_cast<float>(Unit53() * 2 - 1)};
    if (p.LengthSquared() <= 1.0f) return p;
  }
}

}  // namespace host
