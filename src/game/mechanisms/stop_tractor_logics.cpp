/*
 * Picks a target speed from one box test per physics step and eases the path follower towards it.
 * Trigger events from the region checker only change which target a blocked step uses.
 */
#include "game/mechanisms/stop_tractor_logics.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/core/transform.h"
#include "host/motion/path_follower.h"
#include "host/physics2d/collider2d.h"
#include "host/physics2d/physics_queries.h"

namespace game {

namespace {
constexpr const char* kRegionChecker = "tractor region checker";
}

void StopTractorLogics::Describe(host::FieldVisitor& v) {
  v.Field("MaxSpeed", MaxSpeed);
  v.Field("obstacle", obstacle);
  v.Field("LayerChecker", LayerChecker);
  v.Field("tractor", tractor);
}

void StopTractorLogics::OnPhysicsStep() {
  host::SceneObject* checker = LayerChecker.get();
  host::PathFollower* follower = tractor.get();
  if (!checker || !follower) {
    // When both are missing, only LayerChecker is named.
    Problem(std::string(checker ? "tractor" : "LayerChecker") + " names nothing, so the tractor does not drive");
    return;
  }
  bool blocked = host::Physics2D::OverlapBox(checker->transform().position().xy(), {kBoxWidth, kBoxHeight}, 0, obstacle.value);
  currentSpeed_ = blocked ? backwardsSpeed_ : MaxSpeed;
  // With a fixed step of 0.02 s the factor is 0.1, so a tractor at speed 10 that is blocked with a
  // target of 0 drops to 9, then 8.1.
  follower->speed = host::Lerp(follower->speed, currentSpeed_, host::Time::fixedDeltaTime() * 5);
}

void StopTractorLogics::OnTriggerBegin(host::Collider2D& other) {
  // This is read at the next physics step, and only if the box is blocked.
  if (other.object().name == kRegionChecker) backwardsSpeed_ = -2;
}

void StopTractorLogics::OnTriggerEnd(host::Collider2D& other) {
  if (other.object().name == kRegionChecker) backwardsSpeed_ = 0;
}

}  // namespace game
