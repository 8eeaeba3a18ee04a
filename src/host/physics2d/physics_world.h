#pragma once
// The 2D physics world: Box2D for the solid bodies, the host's ColliderIndex for trigger
// contacts and overlap queries. Added by the app (or a test) with
// host.AddSystem(std::make_unique<Physics2DWorld>(settings)); components find it with
// host().Get<Physics2DWorld>() and do nothing when there is none.
//
// One step:
//   BeforePhysicsStep  effector forces; transforms moved by code pushed to their bodies and
//                      body-less colliders; "all frozen" bodies stilled and their pose kept;
//                      fixtures of colliders that joined or changed shape built; hinges
//                      made for bodies that joined, taken out for ones that left
//   PhysicsStep        b2World::Step with constant iterations
//   AfterPhysicsStep   frozen poses restored; poses written back to transforms; trigger pass
//                      (ends owed by colliders that left, then begins and ends, then a stay
//                      for every touching pair); requests made during the delivery applied
// Contacts go to every component of both objects, enabled or not, each side given the other
// collider; a component hears only the hooks it overrides (its HookMask), so a flock whose
// components answer no stay costs no stay pass. Nothing the delivery walks changes under it:
// colliders and bodies joining, leaving or changing shape meanwhile wait until it ends, and a
// stay listener attached during a delivery hears its first stays at the next step.
//
// A collider joins the index at once (queries see it); its Box2D fixture is built just before
// the next step, so that objects assembled piece by piece cost Box2D one fixture each.
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "host/core/ref.h"
#include "host/core/system.h"
#include "host/physics2d/body2d.h"
#include "host/physics2d/collider_index.h"
#include "host/physics2d/physics_settings.h"

namespace host {

class Body2D;
class Collider2D;
class Component;
class Effector2D;
class HingeJoint2D;

class Physics2DWorld : public HostSystem {
 public:
  explicit Physics2DWorld(Physics2DSettings settings = {});
  ~Physics2DWorld() override;

  const Physics2DSettings& settings() const { return settings_; }
  b2World& box2d() { return world_; }
  const ColliderIndex& index() const { return index_; }
  // A body's position and velocity as physics last left them (velocities set since included);
  // none when the handle is stale.
  const BodyState* StateOf(BodyHandle h) const { return bodyStates().Find(h); }
  BodyStates bodyStates() const { return {states_.data(), states_.size()}; }

  void BeforePhysicsStep(float dt) override;
  void PhysicsStep(float dt) override;
  void AfterPhysicsStep(float dt) override;
  // Ends the object's contacts at once, both sides told, and takes its colliders out. While
  // the scene is torn down the pairs end untold.
  void BeforeDestroy(SceneObject& object) override;

  // Overlap queries on the index (see physics_queries.h); as of the last step.
  Collider2D* OverlapCircle(Vec2 center, float radius, std::uint32_t mask) const;
  void OverlapCircleAll(Vec2 center, float radius, std::uint32_t mask, std::vector<Collider2D*>& out) const;
  Collider2D* OverlapBox(Vec2 center, Vec2 size, float angleDegrees, std::uint32_t mask) const;
  void OverlapBoxAll(Vec2 center, Vec2 size, float angleDegrees, std::uint32_t mask,
                     std::vector<Collider2D*>& out) const;
  Collider2D* OverlapPoint(Vec2 point, std::uint32_t mask) const;
  void OverlapPointAll(Vec2 point, std::uint32_t mask, std::vector<Collider2D*>& out) const;

  // Used by the components.
  void Refresh(Collider2D& c);  // joins or leaves as its enabled and active state say
  void Refresh(Body2D& b);
  void Reshape(Collider2D& c);  // a shape field changed
  void Rejoin(Collider2D& c);   // its kind changed: leave, then join again
  void FlushEndsOf(Collider2D& c);
  void AddEffector(Effector2D& e);
  void RemoveEffector(Effector2D& e);
  void AddHinge(HingeJoint2D& h);
  void RemoveHinge(HingeJoint2D& h);
  void UpdateContinuous();

 private:
  class LayerFilter;
  class JointGoodbye;
  struct Request {
    enum class Op { Refresh, Reshape, Rejoin } op;
    Ref<Collider2D> collider;
    Ref<Body2D> body;
  };

  bool FixturesMeet(const b2Fixture* a, const b2Fixture* b) const;
  void AddBody(Body2D& b);
  void RemoveBody(Body2D& b);
  void AddCollider(Collider2D& c);
  void RemoveCollider(Collider2D& c, std::vector<TriggerEvent>& ends, bool updateMass = true);
  void MakeShape(Collider2D& c, Body2D* body, ColliderShape& shape, b2Transform& frame);
  void QueueFixture(Collider2D& c);
  void BuildPendingFixtures();
  void CreateFixture(Collider2D& c);
  void DestroyFixture(Collider2D& c, bool updateMass);
  Body2D* NearestBody(const Collider2D& c) const;
  int LayerFor(const Collider2D& c, bool report) const;
  void PushBodies(float dt);
  // Box2D's pose (angle included) and its colliders' to the transform, when they may differ.
  void SyncBodyPose(Body2D& b, bool force = false);
  void PlaceBody(Body2D& b, const b2Transform& pose);  // Box2D and the index, if the pose is new
  bool TurnsFreely(const Body2D& b) const;
  void SyncColliders();
  void ApplyEffectors(float dt);
  void WriteBack();
  static void KeepState(Body2D& b);
  void TakePendingEnds(const Collider2D& c, std::vector<TriggerEvent>& out);
  void DeliverNow(std::vector<TriggerEvent>& events);
  void Deliver(const std::vector<TriggerEvent>& events);
  void DeliverStays();
  void ApplyQueue();
  void UpdateHinges();
  void Unjoin(HingeJoint2D& h);

  Physics2DSettings settings_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<JointGoodbye> goodbye_;
  b2World world_;
  b2Body* ground_ = nullptr;  // what hinges without a connected body are pinned to
  ColliderIndex index_;
  std::vector<Body2D*> bodies_;
  std::vector<BodyState> states_;  // by body slot; a free slot's generation is odd
  std::vector<int> freeStates_;
  std::vector<Effector2D*> effectors_;
  std::vector<HingeJoint2D*> hinges_;  // in the order they were enabled
  std::vector<TriggerEvent> events_, pendingEnds_, ends_;
  std::vector<Request> queue_;
  std::vector<Ref<Collider2D>> pendingFixtures_;
  int delivering_ = 0;
  std::uint32_t effectorStamp_ = 0;
  std::uint64_t listensVersion_ = ~0ull;  // the scene's components version last read
};

}  // namespace host
