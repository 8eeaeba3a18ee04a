/*
 * Passes a collider's life-cycle and field changes on to the physics world, and answers bounds,
 * point and touch queries from what that world holds. The world may be absent, and slot_ is below
 * 0 while the collider has no index entry, so both are tested before an entry is read.
 */
#include "host/physics2d/collider2d.h"

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/physics2d/physics_world.h"

namespace host {
namespace {
std::uint64_t g_nextSerial = 1;
}

Collider2D::Collider2D() : serial_(g_nextSerial++) {}

void Collider2D::Describe(FieldVisitor& v) {
  v.Field("isTrigger", isTrigger_);
  v.Field("offset", offset_);
  v.Field("usedByEffector", usedByEffector_);
}

Physics2DWorld* Collider2D::world() const { return host().Get<Physics2DWorld>(); }

void Collider2D::OnEnable() {
  if (auto* w = world()) w->Refresh(*this);
}

void Collider2D::OnDisable() {
  if (auto* w = world()) w->Refresh(*this);
}

void Collider2D::OnDestroy() {
  // Contacts still owed an end are delivered now, while this collider exists.
  if (auto* w = world()) w->FlushEndsOf(*this);
}

void Collider2D::SetTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  // Solids and triggers are filed apart and only solids have a fixture, so a change of kind takes
  // more than Reshape.
  if (auto* w = world(); w && slot_ >= 0) w->Rejoin(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::ShapeChanged() {
  if (!isActiveAndEnabled()) return;
  if (auto* w = world(); w && slot_ >= 0) w->Reshape(*this);
}

void Collider2D::ReportBadField(const char* field, const char* problem) {
  Problem(std::string("field '") + field + "' " + problem);
}

Bounds2D Collider2D::bounds() const {
  if (auto* w = world(); w && slot_ >= 0) {
    b2AABB box = w->index().entry(slot_).Bounds();
    return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
  }
  // With no index entry the result is an empty box at the object's position, leaving out the
  // offset.
  Vec2 p = transform().position().xy();
  return {p, p};
}

bool Collider2D::OverlapPoint(Vec2 point) const {
  auto* w = world();
  if (!w || slot_ < 0) return false;
  const auto& e = w->index().entry(slot_);
  return e.shape.get().TestPoint(e.xf, b2Vec2(point.x, point.y));
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  auto* w = world();
  if (!w || slot_ < 0 || other.slot_ < 0) return false;
  if (isTrigger_ || other.isTrigger_) return w->index().IsTouching(slot_, other.slot_);
  if (!fixture_ || !other.fixture_) return false;
  for (const b2ContactEdge* ce = fixture_->GetBody()->GetContactList(); ce; ce = ce->next) {
    const b2Contact* c = ce->contact;
    // Box2D lists a contact once the two fattened boxes meet, so a listed pair may still be apart.
    if (!c->IsTouching()) continue;
    // The pair can be stored in either order, so both are tried.
    if ((c->GetFixtureA() == fixture_ && c->GetFixtureB() == other.fixture_) ||
        (c->GetFixtureB() == fixture_ && c->GetFixtureA() == other.fixture_))
      return true;
  }
  return false;
}

}  // namespace host
