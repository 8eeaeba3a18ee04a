#pragma once
// The three worlds the benchmark compares, built from the same pasture:
//   bare    Box2D with the solid bodies only, each body given a steady wander every step
//   sensor  a straightforward port: neighbour triggers as Box2D sensors, neighbour lists kept
//           from a b2ContactListener, the flocking arithmetic and three probes per sheep
//           through b2World::QueryAABB + b2TestOverlap
//   host    the game itself: the sheep template, SheepMovement and the whole Host::Frame
#include <cstdint>
#include <memory>
#include <string>

#include "flock/pasture.h"

namespace flockbench {

class BenchWorld {
 public:
  virtual ~BenchWorld() = default;
  // One physics step (for the host: one frame holding exactly one physics step).
  virtual void Step() = 0;
  virtual double MeanSpeed() const = 0;
  // Touching pairs that involve a neighbour trigger (the bare world has none).
  virtual long TriggerPairs() const = 0;
  // Bit pattern of every sheep's position and velocity, to see that runs repeat.
  virtual std::uint64_t StateHash() const = 0;
  // Seconds to tear the world down as a scene change does; below 0: not measured.
  virtual double Teardown() { return -1; }
};

// Bodies wander at speeds that average `meanSpeed` (m/s).
std::unique_ptr<BenchWorld> MakeBareWorld(const Pasture& p, float meanSpeed);
std::unique_ptr<BenchWorld> MakeSensorWorld(const Pasture& p);
// `threads`: the host's step workers (see host::StepWorkers).
std::unique_ptr<BenchWorld> MakeHostWorld(const Pasture& p, const std::string& contentDir, int threads);

// The floor's speed when the host world does not run to set it.
constexpr float kDefaultFloorSpeed = 0.3f;

// Box2D settings shared with the host's world, so that only the design differs.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kStep = 0.02f;

// FNV-1a over raw bytes.
inline void HashBytes(std::uint64_t& h, const void* data, std::size_t n) {
  const auto* b = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
}

}  // namespace flockbench
