/*
 * Fills a b2World with the bodies of a Pasture and steers the dog through it. The world owns the
 * bodies, so the returned pointers are good only while it lives. Sheep come back in the order of
 * the pasture's positions, which lets a caller pair body i with heading i. DriveDog only sets a
 * velocity, so it has to run before each world step, with that same step length.
 */
#include "flock/box2d_pasture.h"

namespace flockbench {

void ConfigureWorld(b2World& world) {
  world.SetAllowSleeping(false);
  world.SetContinuousPhysics(false);
}

std::vector<b2Body*> AddSheepBodies(b2World& world, const Pasture& p) {
  std::vector<b2Body*> bodies;
  bodies.reserve(p.positions.size());
  const SheepValues& v = p.sheep;
  for (std::size_t i = 0; i < p.positions.size(); ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(p.positions[i].x, p.positions[i].y);
    def.angle = p.headings[i] * b2_pi / 180.0f;
    def.allowSleep = false;
    def.fixedRotation = true;
    def.userData.pointer = i + 1;
    b2Body* b = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = v.bodyRadius;
    b2FixtureDef fd;
    fd.shape = &circle;
    // Box2D works out a body's mass as density times area, so dividing by the circle's area gives
    // the wanted mass back: mass 2 at radius 0.5 needs a density of about 2.55.
    fd.density = v.mass / (b2_pi * v.bodyRadius * v.bodyRadius);
    fd.filter.categoryBits = static_cast<uint16>(1u << v.sheepLayer);
    b->CreateFixture(&fd);
    bodies.push_back(b);
  }
  return bodies;
}

void AddFences(b2World& world, const Pasture& p) {
  for (const Fence& f : p.fences) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position.Set(f.center.x, f.center.y);
    b2Body* b = world.CreateBody(&def);
    b2PolygonShape box;
    box.SetAsBox(0.5f * f.size.x, 0.5f * f.size.y);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.filter.categoryBits = static_cast<uint16>(1u << p.sheep.fenceLayer);
    b->CreateFixture(&fd);
  }
}

b2Body* AddDog(b2World& world, const Pasture& p) {
  if (!p.running) return nullptr;
  b2BodyDef def;
  def.type = b2_kinematicBody;
  Vec at = DogAt(p, 0);
  def.position.Set(at.x, at.y);
  def.allowSleep = false;
  b2Body* b = world.CreateBody(&def);
  b2CircleShape circle;
  circle.m_radius = kDogRadius;
  b2FixtureDef fd;
  fd.shape = &circle;
  fd.filter.categoryBits = static_cast<uint16>(1u << p.sheep.sheepLayer);
  b->CreateFixture(&fd);
  return b;
}

void DriveDog(b2Body* dog, const Pasture& p, float time, float step) {
  if (!dog) return;
  Vec to = DogAt(p, time + step);
  // Measured from where the body really is, so an error left by one step is made up in the next: a
  // gap of 0.1 over a step of 0.02 gives a speed of 5.
  b2Vec2 d = b2Vec2(to.x, to.y) - dog->GetPosition();
  dog->SetLinearVelocity((1.0f / step) * d);
}

}  // namespace flockbench
