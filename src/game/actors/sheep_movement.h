#pragma once
// One sheep of a loose flock: cohesion, separation and alignment with the neighbours its
// trigger meets, a slowly changing wander, three obstacle probes and a speed cap. A sheep never
// looks for the dog: the dog reaches it only through physics (contact and effector areas).
#include "host/core/component.h"
#include "host/core/scene_object.h"
#include "host/core/template_ref.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/neighbour_bodies.h"
#include "host/physics2d/probe_circles.h"

namespace host {
class Animator;
}  // namespace host

namespace game {

class SheepMovement : public host::Component {
  HOST_COMPONENT(SheepMovement)
 public:
  float cohesion_weight = 1;
  float cohesion_radius = 2;
  float separation_weight = 1;
  float separation_radius = 0;
  float average_speed_weight = 0;
  float maxSpeed = 0;
  float rotateSpeedDegrees = 5;
  host::LayerMask ObstacleLayer;
  host::Ref<host::SceneObject> LeftCheck, MidCheck, RightCheck;
  host::TemplateRef unstucker;
  float rand_weight = 0.3f;
  float view_radius_init = 0;

  // Run-time state. The neighbours, with their bodies, as their trigger contacts found them.
  host::NeighbourBodies MyGroup;
  host::Ref<host::Body2D> myBody;
  host::Vec2 RandomVelocity{};
  float TurnDirection = 1;
  bool IsUnstacking = false;
  host::Vec3 middle_point{}, separation_position{};
  host::Vec2 cohesion_speed{}, separation_speed{}, average_speed{};
  float cohesion_weight_init = 0, separation_weight_init = 0;
  host::Vec2 ObstacleAvoid{};
  host::Vec3 target_position{};
  float timer = 0;
  // Counted into a pen that settles its sheep: it stops wandering and no longer follows the
  // flockmates outside; it keeps its spacing and drifts towards `home`, the pen's middle, which
  // clears the way in for the next. Pushes still move it.
  bool settled = false;
  host::Vec2 home{};

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnTriggerBegin(host::Collider2D& other) override;
  void OnTriggerEnd(host::Collider2D& other) override;
  void Settle(bool on, host::Vec2 middle = {}) {
    settled = on;
    home = middle;
  }

  static host::Vec2 Rotate(host::Vec2 v, float degrees);
  host::Vec2 CheckObstacles(host::Vec2 ResultSpeed);
  void SetVelocity();
  host::Vec2 SettledVelocity() const;
  host::Routine ResetRandomSpeed();
  host::Routine Unstuck();

 private:
  host::Animator* Anim() const;

  mutable host::Ref<host::Animator> animator_;  // found once, not searched every step
  host::ProbeCircles probes_{0.2f};
};

}  // namespace game
