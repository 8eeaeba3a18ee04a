#pragma once
// A 2D rigid body simulated by Box2D. Colliders on its object and on descendants without a
// body of their own become its fixtures. Velocities are in units per second and degrees per
// second. Moving the object's transform by code moves the body at the next physics step;
// after each step the body's pose is written back to the transform.
//
// "All frozen" keeps a dynamic body dynamic (so it still meets static things and triggers)
// but immovable: fixed rotation, mass x 1e6 with no inertia, velocities zeroed before each
// step and its pose put back after it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "host/core/component.h"
#include "host/core/pool.h"
#include "host/core/math.h"

namespace host {

class Collider2D;
class Physics2DWorld;

// Where a simulated body is and how fast it goes, kept by the world in one dense array, so that
// code reading many bodies every step (a flock reading its neighbours) touches little memory.
struct BodyState {
  Vec2 position;
  Vec2 velocity;
  std::uint32_t generation = 0;  // changes whenever the slot's body leaves the world
};

// Names a body's slot in that array; goes stale when the body leaves the world.
struct BodyHandle {
  int slot = -1;
  std::uint32_t generation = 0;
};

// A look at the array, cheap to keep through a loop over many handles. Valid until a body
// joins or leaves the world.
struct BodyStates {
  const BodyState* data = nullptr;
  std::size_t size = 0;
  // None when the handle is stale.
  const BodyState* Find(BodyHandle h) const {
    auto slot = static_cast<std::size_t>(h.slot);  // a negative slot wraps past the end
    return slot < size && data[slot].generation == h.generation ? data + slot : nullptr;
  }
};

class Body2D : public Component {
  HOST_COMPONENT(Body2D)
 public:
  static constexpr unsigned kFamily = kFamilyBody2D;
  enum class Type { Dynamic, Kinematic, Static };
  enum class Constraints { None, Frozen };

  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  Type bodyType() const { return bodyType_; }
  void SetBodyType(Type type);
  Constraints constraints() const { return constraints_; }
  void SetConstraints(Constraints c);
  bool frozen() const { return constraints_ == Constraints::Frozen && bodyType_ == Type::Dynamic; }
  float mass() const { return mass_; }
  void SetMass(float mass);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  float linearDrag() const { return linearDrag_; }
  void SetLinearDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool bullet() const { return bullet_; }
  void SetBullet(bool bullet);

  // Read and set by every sheep every step: kept inline, and read from the world's compact copy
  // (which follows every change game code can see) rather than from Box2D's body.
  Vec2 velocity() const { return body_ ? (*states_)[handle_.slot].velocity : Vec2{}; }
  void SetVelocity(Vec2 v) {
    if (!body_) return;
    body_->SetLinearVelocity(b2Vec2(v.x, v.y));
    (*states_)[handle_.slot].velocity = v;
  }
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force);
  void AddImpulse(Vec2 impulse);
  void AddTorque(float torque);
  // Moves to `target` during the next step, pushing what is in the way.
  void MovePosition(Vec2 target);
  Vec2 position() const;
  float rotation() const;  // degrees about z

  // In the Box2D world (enabled on an active object, with a physics world present).
  bool simulated() const { return body_ != nullptr; }
  // Its slot in the world's body states (see Physics2DWorld::StateOf); stale when not simulated.
  BodyHandle handle() const { return handle_; }
  using ColliderList = std::vector<Collider2D*, PoolAllocator<Collider2D*>>;
  const ColliderList& colliders() const { return colliders_; }

 private:
  friend class Physics2DWorld;
  void ApplyAll();  // every field to the Box2D body
  void ApplyMass();
  void KeepVelocity();  // the state copy after Box2D's velocity changed outside a step

  Type bodyType_ = Type::Dynamic;
  float mass_ = 1;
  float linearDrag_ = 0;
  float angularDrag_ = 0.05f;
  float gravityScale_ = 1;
  Constraints constraints_ = Constraints::None;
  bool freezeRotation_ = false;
  bool bullet_ = false;

  // Kept by Physics2DWorld while the body is in the world.
  b2Body* body_ = nullptr;
  // From the block pool, room for a few made at once: the write-back after every step reads
  // one body's list after the other's instead of a small block anywhere on the heap.
  ColliderList colliders_ = [] {
    ColliderList l;
    l.reserve(4);
    return l;
  }();
  std::uint64_t version_ = 0;  // transform version when last mirrored
  b2Transform written_;        // pose last written to (or read from) the transform
  b2Transform frozenPose_;
  bool frozenThisStep_ = false;
  bool hasMoveTarget_ = false;
  b2Vec2 moveTarget_{0, 0};
  b2Vec2 velocityBeforeMove_{0, 0};
  std::uint32_t effectorStamp_ = 0;
  int listIndex_ = -1;
  // A body whose rotation is fixed and whose colliders are all circles round its origin does
  // not care which way it faces: turning its transform leaves Box2D's angle alone (a flock turns
  // every sheep every step). Worked out again before the next step once turnChecked_ drops.
  bool turnFree_ = false;
  bool turnChecked_ = false;
  BodyHandle handle_;
  std::vector<BodyState>* states_ = nullptr;  // the world's, while simulated
};

}  // namespace host
