/*
 * Copies position and rotation, but not scale, from one scene object to another once at start, or
 * reports which of the two is missing.
 */
#include "game/mechanisms/move_to_destination.h"

#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/core/transform.h"

namespace game {

void MoveToDestination::Describe(host::FieldVisitor& v) {
  v.Field("MovingObject", MovingObject);
  v.Field("StartPosition", StartPosition);
  v.Field("EmdDestination", EmdDestination, host::Required{});
}

void MoveToDestination::OnStart() {
  host::SceneObject* moving = MovingObject.get();
  host::SceneObject* start = StartPosition.get();
  if (!moving || !start) {
    // When both are missing, only MovingObject is named.
    Problem(std::string(moving ? "StartPosition" : "MovingObject") + " names no object");
    return;
  }
  moving->transform().SetPosition(start->transform().position());
  moving->transform().SetRotation(start->transform().rotation());
}

}  // namespace game
