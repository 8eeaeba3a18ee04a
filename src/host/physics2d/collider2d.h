#pragma once
// Base of the 2D colliders. A solid collider is a Box2D fixture: of the nearest enabled Body2D
// on its object or an ancestor, or, with no body, of a static Box2D body that follows the
// object's transform. A trigger is never simulated by Box2D: the host finds its contacts
// itself (see ColliderIndex). Every collider, solid or trigger, is in the host's index, which
// answers overlap queries.
#include <cstdint>

#include <box2d/box2d.h>

#include "host/core/component.h"
#include "host/core/math.h"
#include "host/physics2d/collider_shape.h"

namespace host {

class Body2D;
class Physics2DWorld;

struct Bounds2D {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};

class Collider2D : public Component {
  HOST_COMPONENT_BASE(Collider2D)
 public:
  static constexpr unsigned kFamily = kFamilyCollider2D;
  Collider2D();

  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  bool usedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool used) { usedByEffector_ = used; }

  // The body this collider belongs to; none when it has no body or is not in the world.
  Body2D* attachedBody() const { return attached_; }
  // World bounds of the shape as the index holds it (as of the last physics step).
  Bounds2D bounds() const;
  bool OverlapPoint(Vec2 point) const;
  // Solid pairs ask Box2D's contacts; pairs with a trigger ask the host's trigger contacts.
  bool IsTouching(const Collider2D& other) const;
  // Creation order, which overlap queries use to list colliders in a stable order.
  std::uint64_t creationSerial() const { return serial_; }

  // The shape in its own object's frame, scaled by `scale` (the object's lossy scale).
  // Content that makes no shape is reported once through ReportBadField.
  virtual void BuildShape(ColliderShape& out, Vec2 scale) = 0;

 protected:
  // Applies a changed shape field at once (or after the delivery under way).
  void ShapeChanged();
  void ReportBadField(const char* field, const char* problem);

 private:
  friend class Physics2DWorld;
  Physics2DWorld* world() const;

  bool isTrigger_ = false;
  Vec2 offset_{};
  bool usedByEffector_ = false;

  // Kept by Physics2DWorld while the collider is in the world.
  int slot_ = -1;                 // entry in the host index
  int layer_ = 0;                 // layer it was filed under
  Body2D* attached_ = nullptr;
  b2Fixture* fixture_ = nullptr;  // solids only
  b2Body* ownBody_ = nullptr;     // the static body of a solid without a Body2D
  bool fixturePending_ = false;   // its fixture is (re)built before the next step
  b2Transform relPose_;           // own frame seen from the body's frame
  Vec3 scale_{};
  std::uint64_t version_ = 0;     // transform version when last mirrored
  std::uint64_t serial_ = 0;
};

}  // namespace host
