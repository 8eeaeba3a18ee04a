// What a straightforward port would do: each sheep's neighbour trigger is a Box2D sensor
// fixture on its body, the neighbour list is kept from the contact listener's begin and end
// (any contact with a sensor side, sensor-sensor included, as the game's triggers count), and
// every step runs SheepMovement's arithmetic with its three obstacle probes asked of Box2D's
// broad-phase (QueryAABB, then the layer and b2TestOverlap in the callback).
#include <algorithm>
#include <cmath>
#include <random>

#include "flock/box2d_pasture.h"
#include "flock/worlds.h"

namespace flockbench {
namespace {

// Box2D works in radians while the sheep's turning speed is given in degrees; Rotate converts with
// this.
constexpr float kDegToRad = b2_pi / 180.0f;

// One sheep's share of the run. The wander has two phases told apart by blendLeft: at 0 it waits
// for waitUntil, above 0 it moves randomVelocity towards randomTarget.
struct Sheep {
  b2Body* body = nullptr;
  std::vector<int> group;  // neighbours, in the order they began
  b2Vec2 randomVelocity{0, 0};
  b2Vec2 randomTarget{0, 0};
  float turnDirection = 1;
  float waitUntil = 0;  // game time the wander waits for
  int blendLeft = 0;    // steps left of blending towards the target
};

// The body's user data holds the sheep's index plus one, so 0 stands for no sheep: it comes out
// here as -1, which Hear drops.
int SheepOf(const b2Fixture* f) {
  return static_cast<int>(const_cast<b2Fixture*>(f)->GetBody()->GetUserData().pointer) - 1;
}

class SensorWorld : public BenchWorld, b2ContactListener {
 public:
  // Keeps a reference to the pasture, which must outlive this world because Step reads it again
  // for the dog.
  explicit SensorWorld(const Pasture& p) : pasture_(p), values_(p.sheep), world_(b2Vec2(0, 0)), rng_(p.seed + 2) {
    ConfigureWorld(world_);
    world_.SetContactListener(this);
    std::vector<b2Body*> bodies = AddSheepBodies(world_, p);
    for (b2Body* b : bodies) {
      b2CircleShape circle;
      // CreateFixture clones the shape, so this local circle may go at the end of each pass.
      circle.m_radius = values_.triggerRadius;
      b2FixtureDef fd;
      fd.shape = &circle;
      fd.isSensor = true;
      // Zero density keeps the wide trigger from adding to the body's mass.
      fd.density = 0;
      fd.filter.categoryBits = static_cast<uint16>(1u << values_.sheepLayer);
      b->CreateFixture(&fd);
      Sheep s;
      s.body = b;
      sheep_.push_back(s);
    }
    AddFences(world_, p);
    dog_ = AddDog(world_, p);
    for (Sheep& s : sheep_) StartWander(s);
  }

  void Step() override {
    // Each sheep writes its velocity at once, so a later one averages in the new velocities of
    // those before it, and another order gives another run. The neighbour lists come from the
    // previous world step and are empty on the first.
    for (std::size_t i = 0; i < sheep_.size(); ++i) Flock(sheep_[i]);
    DriveDog(dog_, pasture_, time_, kStep);
    world_.Step(kStep, kVelocityIterations, kPositionIterations);
    time_ += kStep;
    for (Sheep& s : sheep_) Wander(s);
  }

  double MeanSpeed() const override {
    double sum = 0;
    for (const Sheep& s : sheep_) sum += s.body->GetLinearVelocity().Length();
    return sheep_.empty() ? 0 : sum / static_cast<double>(sheep_.size());
  }
  long TriggerPairs() const override {
    long n = 0;
    // The contact list also holds pairs whose boxes overlap but whose shapes do not, hence the
    // IsTouching test.
    for (b2Contact* c = const_cast<b2World&>(world_).GetContactList(); c; c = c->GetNext())
      if (c->IsTouching() && (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())) ++n;
    return n;
  }
  std::uint64_t StateHash() const override {
    std::uint64_t h = 14695981039346656037ull;
    for (const Sheep& s : sheep_) {
      HashBytes(h, &s.body->GetPosition(), sizeof(b2Vec2));
      HashBytes(h, &s.body->GetLinearVelocity(), sizeof(b2Vec2));
    }
    return h;
  }

 private:
  // ---- the neighbour lists, from Box2D's contact events
  void BeginContact(b2Contact* c) override { Contact(c, true); }
  void EndContact(b2Contact* c) override { Contact(c, false); }
  void Contact(b2Contact* c, bool begin) {
    const b2Fixture* a = c->GetFixtureA();
    const b2Fixture* b = c->GetFixtureB();
    // Contacts between two solid fixtures say nothing about neighbours. With one sensor side or
    // two, both sheep hear of each other.
    if (!a->IsSensor() && !b->IsSensor()) return;
    Hear(SheepOf(a), SheepOf(b), begin);
    Hear(SheepOf(b), SheepOf(a), begin);
  }
  // Keeps each neighbour in the list at most once: a begin for a listed sheep and an end for an
  // unlisted one change nothing.
  void Hear(int self, int other, bool begin) {
    if (self < 0 || other < 0) return;
    std::vector<int>& g = sheep_[self].group;
    auto it = std::find(g.begin(), g.end(), other);
    if (begin && it == g.end()) g.push_back(other);
    if (!begin && it != g.end()) g.erase(it);
  }

  // ---- SheepMovement's step
  void Flock(Sheep& s) {
    const SheepValues& v = values_;
    b2Vec2 own = s.body->GetPosition();
    b2Vec2 middle(0, 0), separation(0, 0), average(0, 0);
    int close = 0;
    for (int n : s.group) {
      const b2Body* nb = sheep_[n].body;
      b2Vec2 p = nb->GetPosition();
      middle += p;
      if (b2Distance(p, own) < v.separation_radius) {
        ++close;
        separation += p;
      }
      average += nb->GetLinearVelocity();
    }
    float count = static_cast<float>(s.group.size());
    // A sheep without neighbours takes its own place as the middle, which avoids dividing by zero
    // and leaves no pull.
    middle = s.group.empty() ? own : (1.0f / count) * middle;
    b2Vec2 cohesionSpeed = b2Distance(own, middle) > v.cohesion_radius ? middle - own : b2Vec2(0, 0);
    b2Vec2 separationPosition = own;
    if (close >= 1) {
      b2Vec2 away = own - (1.0f / static_cast<float>(close)) * separation;
      // Normalize leaves a vector shorter than Box2D's epsilon as it is, so a sheep exactly on its
      // close neighbours' mean gets no NaN.
      away.Normalize();
      separationPosition = own + v.separation_radius * away;
    }
    b2Vec2 separationSpeed = own - separationPosition;
    average = s.group.empty() ? b2Vec2(0, 0) : (1.0f / count) * average;

    // separationSpeed points from the spot to flee to back to the sheep, so subtracting it is what
    // drives the sheep away.
    b2Vec2 desired = v.cohesion_weight * cohesionSpeed + v.average_speed_weight * average -
                     v.separation_weight * separationSpeed + v.rand_weight * s.randomVelocity;
    b2Vec2 vel = s.body->GetLinearVelocity();
    vel = vel + 0.1f * (desired - vel);
    // The turn comes before the speed cap because a blocked middle probe can give back a vector of
    // length 1 whatever the speed was.
    vel = CheckObstacles(s, vel);
    if (vel.Length() > v.maxSpeed) {
      vel.Normalize();
      vel *= v.maxSpeed;
    }
    s.body->SetLinearVelocity(vel);

    // Face the way it walks, as the sheep turns its transform (and so its body).
    if (vel.Length() > 0.2f) {
      float angle = s.body->GetAngle();
      float target = std::atan2(vel.y, vel.x);
      // remainder brings the difference into -pi to pi, so the sheep turns the short way: from 170
      // to -170 degrees is 20, not -340, and this step turns 4 of them.
      float d = std::remainder(target - angle, 2 * b2_pi);
      s.body->SetTransform(s.body->GetPosition(), angle + 0.2f * d);
    }
  }

  static b2Vec2 Rotate(b2Vec2 v, float degrees) {
    float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
  }

  bool Blocked(const Sheep& s, Vec local) {
    struct Probe : b2QueryCallback {
      b2CircleShape shape;
      b2Transform xf;
      std::uint32_t mask = 0;
      bool hit = false;
      bool ReportFixture(b2Fixture* f) override {
        if (!(mask & f->GetFilterData().categoryBits)) return true;
        // QueryAABB reports by bounding box alone, so the shapes are tested exactly. Returning
        // true goes on to the next fixture, false ends the query at the first hit.
        if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) return true;
        hit = true;
        return false;
      }
    } probe;
    probe.shape.m_radius = 0.2f;
    probe.xf.Set(b2Mul(s.body->GetTransform(), b2Vec2(local.x, local.y)), 0);
    probe.mask = values_.obstacleMask;
    b2AABB box;
    probe.shape.ComputeAABB(&box, probe.xf, 0);
    world_.QueryAABB(&probe, box);
    return probe.hit;
  }

  b2Vec2 CheckObstacles(const Sheep& s, b2Vec2 v) {
    bool l = Blocked(s, values_.probes[0]), m = Blocked(s, values_.probes[1]), r = Blocked(s, values_.probes[2]);
    float d = values_.rotateSpeedDegrees;
    if (!m) {
      if (l) return Rotate(v, -d);
      if (r) return Rotate(v, d);
      return v;
    }
    if (l && r) return Rotate(v, -2 * d);
    if (l) return Rotate(v, -2 * d);
    if (r) return Rotate(v, 2 * d);
    // With only the middle blocked neither side is better, so the sheep keeps to the direction
    // StartWander drew for it.
    b2Vec2 out = Rotate(v, d * s.turnDirection);
    out.Normalize();
    return out;
  }

  // ---- the wander routine: wait 4 to 14 s, then blend towards a new target for 100 steps
  void StartWander(Sheep& s) {
    // Of the 21 equally likely values -11 to 9, eleven are negative, so -1 comes up slightly more
    // often than 1.
    s.turnDirection = std::uniform_int_distribution<int>(-11, 9)(rng_) < 0 ? -1.0f : 1.0f;
    s.waitUntil = time_ + std::uniform_real_distribution<float>(4.0f, 14.0f)(rng_);
    s.blendLeft = 0;
  }
  void Wander(Sheep& s) {
    if (s.blendLeft > 0) {
      // Each step closes a tenth of the gap: after 100 steps, 2 s of game time, about 0.003 per
      // cent of it is left.
      s.randomVelocity = s.randomVelocity + 0.1f * (s.randomTarget - s.randomVelocity);
      if (--s.blendLeft == 0) StartWander(s);
      return;
    }
    if (time_ + 1e-6f < s.waitUntil) return;
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    b2Vec2 t;
    // Points outside the unit circle are drawn again, which spreads the targets evenly over the
    // disc.
    do t.Set(u(rng_), u(rng_));
    while (t.LengthSquared() > 1);
    s.randomTarget = t;
    s.blendLeft = 100;
  }

  const Pasture& pasture_;
  SheepValues values_;
  b2World world_;
  b2Body* dog_ = nullptr;
  std::vector<Sheep> sheep_;
  std::mt19937_64 rng_;
  float time_ = 0;
};

}  // namespace

std::unique_ptr<BenchWorld> MakeSensorWorld(const Pasture& p) { return std::make_unique<SensorWorld>(p); }

}  // namespace flockbench
