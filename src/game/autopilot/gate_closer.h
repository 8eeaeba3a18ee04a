#pragma once
// The autopilot's last job on a gated level: once the flock is in, walk round to the back of
// each open gate leaf and push it shut until its lock shows. It sees what a player sees: where
// the leaf is hinged, where its end is, the post it shuts onto, and whether the padlock is shut.
#include <optional>
#include <vector>

#include "host/core/host.h"
#include "host/core/math.h"
#include "host/core/ref.h"

namespace host {
class Collider2D;
class HingeJoint2D;
}  // namespace host

namespace game {

class GatesLocker;

// One leaf as it stands now.
struct LeafView {
  host::Vec2 pin;   // where it is hinged
  host::Vec2 tip;   // its swinging end (the latch)
  host::Vec2 shut;  // where the end rests when the gate is shut (the locker)
};

// The stick that pushes `leaf` toward shut, from a dog at `dog`: round the leaf's end to its
// back, then into its face. Length at most 1.
host::Vec2 ShutLeafStick(host::Vec2 dog, const LeafView& leaf);

class GateCloser {
 public:
  // Finds the scene's gates: each locker with a hinged leaf that carries a latch.
  void Read(host::Host& host);
  // The stick for the first gate that is not latched yet; none when every gate is.
  std::optional<host::Vec2> Steer(host::Vec2 dog);

 private:
  struct Gate {
    host::Ref<GatesLocker> locker;
    host::Ref<host::HingeJoint2D> hinge;
    host::Ref<host::Collider2D> latch;
  };
  std::vector<Gate> gates_;
  int told_ = -1;  // the gate last said to be shut in the log
};

}  // namespace game
