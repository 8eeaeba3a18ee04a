// The floor: Box2D with the sheep's solid circles and the fences, nothing else. Each body is
// given a steady wander (its own speed and turning rate) every step, so the bodies keep moving
// and meeting each other and the fences. The speeds average `meanSpeed`, which the benchmark
// takes from the real flock once it has warmed up (the table prints both): a faster floor meets
// more contacts and would flatter the ratios, a slower one would harm them.
#include <cmath>
#include <random>

#include "flock/box2d_pasture.h"
#include "flock/worlds.h"

namespace flockbench {
namespace {

class BareWorld : public BenchWorld {
 public:
  BareWorld(const Pasture& p, float meanSpeed) : pasture_(p), world_(b2Vec2(0, 0)) {
    ConfigureWorld(world_);
    bodies_ = AddSheepBodies(world_, p);
    AddFences(world_, p);
    dog_ = AddDog(world_, p);
    std::mt19937_64 rng(p.seed + 1);
    std::uniform_real_distribution<float> speed(0.4f * meanSpeed, 1.6f * meanSpeed), turn(-0.5f, 0.5f);
    for (std::size_t i = 0; i < bodies_.size(); ++i)
      wander_.push_back({p.headings[i] * b2_pi / 180.0f, turn(rng), speed(rng)});
  }

  void Step() override {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      Wander& w = wander_[i];
      w.heading += w.turn * kStep;
      bodies_[i]->SetLinearVelocity(w.speed * b2Vec2(std::cos(w.heading), std::sin(w.heading)));
    }
    DriveDog(dog_, pasture_, time_, kStep);
    world_.Step(kStep, kVelocityIterations, kPositionIterations);
    time_ += kStep;
  }

  double MeanSpeed() const override {
    double sum = 0;
    for (const b2Body* b : bodies_) sum += b->GetLinearVelocity().Length();
    return bodies_.empty() ? 0 : sum / static_cast<double>(bodies_.size());
  }
  long TriggerPairs() const override { return 0; }
  std::uint64_t StateHash() const override {
    std::uint64_t h = 14695981039346656037ull;
    for (const b2Body* b : bodies_) {
      HashBytes(h, &b->GetPosition(), sizeof(b2Vec2));
      HashBytes(h, &b->GetLinearVelocity(), sizeof(b2Vec2));
    }
    return h;
  }

 private:
  struct Wander {
    float heading, turn, speed;
  };
  const Pasture& pasture_;
  b2World world_;
  b2Body* dog_ = nullptr;
  float time_ = 0;
  std::vector<b2Body*> bodies_;
  std::vector<Wander> wander_;
};

}  // namespace

std::unique_ptr<BenchWorld> MakeBareWorld(const Pasture& p, float meanSpeed) {
  return std::make_unique<BareWorld>(p, meanSpeed);
}

}  // namespace flockbench
