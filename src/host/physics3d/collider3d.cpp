/*
 * Base behaviour shared by the 3D colliders: it holds the trigger flag and the centre and hands
 * changes to the Physics3DWorld, which keeps the Bullet side behind native_. Enabling and
 * disabling make the same call, and the world reads from the collider which one it was.
 */
#include "host/physics3d/collider3d.h"

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/physics3d/bullet_objects.h"
#include "host/physics3d/physics3d_world.h"

namespace host {
namespace {
std::uint64_t g_nextSerial = 1;
}

Collider3D::Collider3D() : serial_(g_nextSerial++) {}
Collider3D::~Collider3D() = default;

void Collider3D::Describe(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("center", center_);
}

void Collider3D::OnEnable() {
  if (auto* w = host().Get<Physics3DWorld>()) w->Refresh(*this);
}

void Collider3D::OnDisable() {
  if (auto* w = host().Get<Physics3DWorld>()) w->Refresh(*this);
}

Body3D* Collider3D::attachedBody() const {
  return native_ && native_->body && !isTrigger_ ? native_->body->owner : nullptr;
}

void Collider3D::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // Not in the world: the flag is read when the collider joins. One already in must rejoin, as
  // solids and triggers are held differently.
  if (!native_) return;
  if (auto* w = host().Get<Physics3DWorld>()) w->Rejoin(*this);
}

void Collider3D::SetCenter(const Vec3& center) {
  center_ = center;
  ShapeChanged();
}

void Collider3D::ShapeChanged() {
  if (!native_) return;
  if (auto* w = host().Get<Physics3DWorld>()) w->Reshape(*this);
}

void Collider3D::ReportBadField(const char* field, const std::string& problem) {
  Problem(std::string("field '") + field + "' " + problem);
}

}  // namespace host
