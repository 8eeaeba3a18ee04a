#pragma once
// Moves its object along a Path by `speed` × frame time every frame, in world units along the
// path; a negative speed runs it backwards. What happens at an end is a field: stop there, loop
// round to the other end (on a closed path, simply go on round), or turn back (ping-pong, which
// flips the heading, not the sign of `speed`, so code that sets the speed keeps its meaning).
// A disabled follower, or one whose path is missing or disabled, leaves its object where it is.
#include "host/core/component.h"
#include "host/core/ref.h"

namespace host {

class Path;

class PathFollower : public Component {
  HOST_COMPONENT(PathFollower)
 public:
  enum class EndMode { Stop, Loop, PingPong };

  Ref<Path> path;
  float speed = 0;             // units per second along the path
  float distance = 0;          // how far along the path the object stands
  EndMode endMode = EndMode::Stop;
  bool facePath = true;        // turn about z to face the way it travels

  void Describe(FieldVisitor& v) override;
  void OnStart() override;
  void OnFrame() override;

  // +1 while running the path as drawn, -1 after a ping-pong turn.
  int heading() const { return heading_; }
  // Moves `step` units along the path (signed, before the heading) and places the object.
  void Advance(float step);

 private:
  void Place(Path& p, float travel);
  int heading_ = 1;
};

}  // namespace host
