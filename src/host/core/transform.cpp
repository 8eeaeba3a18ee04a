/*
 * Works out world position, rotation and scale by recursing up the parent chain on each call, so
 * no world value is stored and a moved parent shows in its children at once. World setters convert
 * into the parent's space and go through the local setters, which raise the counters that
 * Version() sums. SetParent keeps parent_ and the parent's children_ in step, then tells the
 * scene.
 */
#include "host/core/transform.h"

#include <algorithm>

#include "host/core/scene.h"
#include "host/core/scene_object.h"

namespace host {

Vec3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

Vec3 Transform::lossyScale() const {
  return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
  // rotation() is parent times local, so the parent's inverse goes on the left to cancel it.
  SetLocalRotation(parent_ ? parent_->rotation().Inverse() * world : world);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // A parent that neither turns nor scales (a folder such as "Flock") only shifts its children.
  Vec3 p = local;
  // Scale, then rotation, then shift; InverseTransformPoint undoes them in the opposite order, so
  // the two must change together.
  if (!(localScale_ == Vec3{1, 1, 1})) p = Scale(p, localScale_);
  if (!(localRotation_ == Quat{})) p = localRotation_.Rotate(p);
  p = p + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  // A parent that neither turns nor scales only shifts (as in TransformPoint).
  if (localRotation_ == Quat{} && localScale_ == Vec3{1, 1, 1}) return p - localPosition_;
  Vec3 q = localRotation_.Inverse().Rotate(p - localPosition_);
  // An axis scaled to nearly 0 has no inverse and yields 0 instead of infinity: scale 0.5 gives
  // factor 2, scale 0 gives 0.
  auto safe = [](float s) { return std::fabs(s) > 1e-8f ? 1.0f / s : 0.0f; };
  return {q.x * safe(localScale_.x), q.y * safe(localScale_.y), q.z * safe(localScale_.z)};
}

std::uint64_t Transform::Version() const {
  std::uint64_t v = changes_;
  for (Transform* p = parent_; p; p = p->parent_) v += p->changes_;
  return v;
}

void Transform::DetachFromParent() {
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_->Touch();
    ++parent_->childMoves_;
  }
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  // Hanging a transform under its own descendant would close a loop, and the walks up the chain
  // would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // The world pose has to be read before the link changes, because it depends on the old parent.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasRoot = parent_ == nullptr;
  DetachFromParent();
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    ++parent_->childMoves_;
  }
  if (keepWorld) {
    SetPosition(wp);
    SetRotation(wr);
    // World scale 2 under a parent of scale 4 becomes local 0.5; under a parent scale near 0 the
    // world value is kept as the local one.
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  Touch();
  owner_.scene().OnReparented(owner_, wasRoot);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

}  // namespace host
