#pragma once
// Position, rotation (a unit quaternion, with Euler-degree accessors) and scale of a scene
// object, local to its parent, with world-space accessors.
#include <cstdint>
#include <vector>

#include "host/core/math.h"

namespace host {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}

  SceneObject& object() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
    if (parent_) ++parent_->childMoves_;
  }
  void SetLocalRotation(Quat q) { localRotation_ = q.Normalized(); Touch(); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
  void SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 right() const { return rotation().Rotate({1, 0, 0}); }
  Vec3 up() const { return rotation().Rotate({0, 1, 0}); }
  Vec3 forward() const { return rotation().Rotate({0, 0, 1}); }

  Transform* parent() const { return parent_; }
  // Re-parents; keepWorld keeps the world pose, otherwise the local values stay.
  void SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return children_; }
  bool IsChildOf(const Transform* ancestor) const;

  // Grows whenever this transform or one of its ancestors changes; lets systems that mirror
  // the pose (physics) see moves made by code.
  std::uint64_t Version() const;
  // Grows whenever a child's local position changes or a child joins or leaves: lets a parent
  // keep what it worked out from its children's places without reading them again.
  std::uint64_t childMoves() const { return childMoves_; }

 private:
  friend class Scene;
  void Touch() { ++changes_; }
  void DetachFromParent();

  SceneObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::uint64_t changes_ = 0;
  std::uint64_t childMoves_ = 0;
};

}  // namespace host
