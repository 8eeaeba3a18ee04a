/*
 * Steps through a ring of stops: an activation ends the running move, advances the index and
 * starts a routine that damps the object towards the new stop once per physics step. Index and
 * velocity live in members, so they outlast the routine.
 */
#include "game/mechanisms/crossing.h"

#include "game/mechanisms/smooth_damp.h"
#include "host/core/time.h"
#include "host/core/transform.h"

namespace game {

void Crossing::Describe(host::FieldVisitor& v) {
  v.Field("allDestinationPoints", allDestinationPoints);
  v.Field("Speed", Speed);
  v.Field("smoothingSpeed", smoothingSpeed);
  v.Field("stopWhendDistanceBelow", stopWhendDistanceBelow);
  v.Method("Activate", this, &Crossing::Activate);
}

void Crossing::Activate() {
  StopAllRoutines();
  // A routine stopped midway never reaches its own last line, so the flag is cleared here.
  moving_ = false;
  if (allDestinationPoints.empty()) {
    Problem("allDestinationPoints is empty, so it has no stop to go to");
    return;
  }
  int i = nextIdnex();
  host::Ref<host::SceneObject> stop = allDestinationPoints[static_cast<std::size_t>(i)];
  if (!stop) {
    Problem("allDestinationPoints/" + std::to_string(i) + " names no object");
    return;
  }
  StartRoutine(MoveTowardsTargetPoint(stop));
}

int Crossing::nextIdnex() {
  // With three stops the index runs 1, 2, 0, 1; Activate() has already ruled out an empty list,
  // for which this would return 0.
  ++currentIndex_;
  if (currentIndex_ >= static_cast<int>(allDestinationPoints.size())) currentIndex_ = 0;
  return currentIndex_;
}

host::Routine Crossing::MoveTowardsTargetPoint(host::Ref<host::SceneObject> target) {
  moving_ = true;
  for (;;) {
    host::SceneObject* t = target.get();
    if (!t) break;  // the stop was destroyed on the way
    host::Vec3 here = transform().position();
    host::Vec3 there = t->transform().position();
    if (host::Distance(here, there) < stopWhendDistanceBelow) break;
    host::Vec2 next = SmoothDampStep(here.xy(), there.xy(), vel_, smoothingSpeed, Speed, host::Time::fixedDeltaTime());
    transform().SetPosition({next.x, next.y, here.z});
    co_await host::NextPhysicsStep();
  }
  moving_ = false;
}

}  // namespace game
