#include "host/physics2d/effector2d.h"

#include "host/core/host.h"
#include "host/core/random.h"
#include "host/physics2d/physics_world.h"

namespace host {

void Effector2D::Describe(FieldVisitor& v) {
  v.Field("forceMagnitude", forceMagnitude_);
  v.Field("forceVariation", forceVariation_);
  v.Field("drag", drag_);
  v.Field("colliderMask", colliderMask_);
}

void Effector2D::OnEnable() {
  if (auto* w = host().Get<Physics2DWorld>()) w->AddEffector(*this);
}

void Effector2D::OnDisable() {
  if (auto* w = host().Get<Physics2DWorld>()) w->RemoveEffector(*this);
}

float Effector2D::Magnitude() const {
  // No variation draws no random number, so plain effectors leave the game's sequence alone.
  if (forceVariation_ == 0) return forceMagnitude_;
  return forceMagnitude_ + Random::Range(-forceVariation_, forceVariation_);
}

}  // namespace host
