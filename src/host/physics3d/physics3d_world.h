#pragma once
// The 3D physics world: a thin bridge to Bullet, stepped inside the same fixed physics step
// as the 2D world (one stepSimulation(step, 0) per step: no substeps, so the same input
// gives the same motion). Added by the app (or a test) with
// host.AddSystem(std::make_unique<Physics3DWorld>(settings)); components find it with
// host().Get<Physics3DWorld>() and do nothing when there is none.
//
// One step:
//   BeforePhysicsStep  transforms moved by code pushed to Bullet: kinematic bodies (Bullet
//                      works out the velocity they push with), dynamic bodies put there,
//                      scenery and trigger regions moved
//   PhysicsStep        Bullet steps
//   AfterPhysicsStep   dynamic poses written back to transforms; trigger regions follow
//                      their bodies; contacts that began this step delivered to both sides
//
// Layers decide which pairs meet (the body's object's layer for a body's shape) and which
// colliders a ray cast sees (each collider's own object's layer). Bullet's types stay in the
// .cpp files: game code never includes Bullet.
#include <cstdint>
#include <memory>

#include "host/core/math.h"
#include "host/core/system.h"
#include "host/physics3d/physics3d_settings.h"

namespace host {

class Body3D;
class Collider3D;
struct RaycastHit3D;

class Physics3DWorld : public HostSystem {
 public:
  explicit Physics3DWorld(Physics3DSettings settings = {});
  ~Physics3DWorld() override;

  const Physics3DSettings& settings() const;

  void BeforePhysicsStep(float dt) override;
  void PhysicsStep(float dt) override;
  void AfterPhysicsStep(float dt) override;

  // The nearest solid hit on the layers of `mask`; false when there is none.
  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, std::uint32_t mask,
               RaycastHit3D& hit) const;

  // Used by the components.
  void Refresh(Body3D& b);      // joins or leaves as its enabled and active state say
  void Refresh(Collider3D& c);
  void Reshape(Collider3D& c);  // a shape field changed
  void Rejoin(Collider3D& c);   // its kind changed: leave, then join again
  void ApplyBody(Body3D& b);    // a body field changed
  void SwitchKinematic(Body3D& b);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
