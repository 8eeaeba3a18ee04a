#pragma once
// Base of the 3D colliders. A solid collider is part of the nearest enabled Body3D on its
// object or an ancestor; with none, it is static scenery that follows its object's transform
// (things land on it and rays hit it). A trigger is a region that tells the components of
// both objects when something begins to touch it (OnTriggerBegin3D); rays pass through it.
#include <cstdint>
#include <string>

#include "host/core/component.h"
#include "host/core/math.h"
#include "host/physics3d/shape3d.h"

namespace host {

class Body3D;
struct Collider3DNative;  // the Bullet side, kept by Physics3DWorld

class Collider3D : public Component {
  HOST_COMPONENT_BASE(Collider3D)
 public:
  Collider3D();
  ~Collider3D() override;

  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vec3 center() const { return center_; }
  void SetCenter(const Vec3& center);

  // The body this collider is part of; none when it is scenery or not in the world.
  Body3D* attachedBody() const;
  // Creation order: contacts found in one step are delivered in it.
  std::uint64_t creationSerial() const { return serial_; }

  // The shape in its own object's frame, scaled by `scale` (the object's lossy scale). Content
  // that makes no shape leaves the kind None and is reported through ReportBadField.
  virtual void BuildShape(Shape3D& out, Vec3 scale) = 0;
  // An infinite plane cannot move: it is scenery even under a body.
  virtual bool staticOnly() const { return false; }

 protected:
  // Applies a changed shape field at once.
  void ShapeChanged();
  // Logs once per collider: the object, the field and what is wrong.
  void ReportBadField(const char* field, const std::string& problem);

 private:
  friend class Physics3DWorld;

  bool isTrigger_ = false;
  Vec3 center_{};
  std::uint64_t serial_ = 0;

  Collider3DNative* native_ = nullptr;
};

}  // namespace host

// The concrete colliders, so that one include serves code that makes them.
#include "host/physics3d/box_collider3d.h"
#include "host/physics3d/capsule_collider3d.h"
#include "host/physics3d/mesh_collider3d.h"
#include "host/physics3d/plane_collider3d.h"
#include "host/physics3d/sphere_collider3d.h"
