#pragma once
// The pasture as plain Box2D bodies, for the bare and the sensor worlds: the same world
// settings as the host's (no gravity, no sleeping, continuous collision off), each sheep a
// dynamic body of the template's mass with fixed rotation, each fence a static box.
#include <vector>

#include <box2d/box2d.h>

#include "flock/pasture.h"

namespace flockbench {

void ConfigureWorld(b2World& world);
// Body user data: sheep index + 1; fences carry 0. Fixture filters carry the layer as category.
std::vector<b2Body*> AddSheepBodies(b2World& world, const Pasture& p);
void AddFences(b2World& world, const Pasture& p);
// The running flock's dog: a kinematic circle on the sheep's layer (none when grazing), driven
// along DogAt by its velocity, `time` being the game time at the start of the step.
b2Body* AddDog(b2World& world, const Pasture& p);
void DriveDog(b2Body* dog, const Pasture& p, float time, float step);

}  // namespace flockbench
