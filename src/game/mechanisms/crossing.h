#pragma once
// A raft or bridge that travels between its stops: each activation sends it to the next stop in
// the list (1, 2, ..., last, 0, 1, ...), smoothly in the plane, keeping its own depth. It comes
// to rest within `stopWhendDistanceBelow` of the stop (measured in 3D), and its velocity carries
// over into the next move, so a second activation during a move bends the motion, not restarts it.
#include <vector>

#include "game/mechanisms/activatable.h"
#include "host/core/math.h"

namespace game {

class Crossing : public host::Component, public IActivatable {
  HOST_COMPONENT(Crossing)
 public:
  std::vector<host::Ref<host::SceneObject>> allDestinationPoints;
  float Speed = 4;
  float smoothingSpeed = 3;
  float stopWhendDistanceBelow = 1;

  void Describe(host::FieldVisitor& v) override;
  void Activate() override;
  int nextIdnex();
  host::Routine MoveTowardsTargetPoint(host::Ref<host::SceneObject> target);

  int currentIndex() const { return currentIndex_; }
  host::Vec2 vel() const { return vel_; }
  bool moving() const { return moving_; }

 private:
  int currentIndex_ = 0;
  host::Vec2 vel_{};
  bool moving_ = false;
};

}  // namespace game
