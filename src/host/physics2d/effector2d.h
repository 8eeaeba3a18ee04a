#pragma once
// Base of the effectors. An effector acts through the trigger colliders on its own object
// that have usedByEffector set: before each physics step it pushes every dynamic body with a
// solid collider (on a layer in colliderMask) touching such a trigger, once per body.
#include <cstdint>

#include "host/core/component.h"
#include "host/core/math.h"

namespace host {

class Body2D;

class Effector2D : public Component {
  HOST_COMPONENT_BASE(Effector2D)
 public:
  static constexpr unsigned kFamily = kFamilyEffector2D;
  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

  float forceMagnitude() const { return forceMagnitude_; }
  void SetForceMagnitude(float f) { forceMagnitude_ = f; }
  float forceVariation() const { return forceVariation_; }
  void SetForceVariation(float f) { forceVariation_ = f; }
  float drag() const { return drag_; }
  void SetDrag(float d) { drag_ = d; }
  std::uint32_t colliderMask() const { return static_cast<std::uint32_t>(colliderMask_); }
  void SetColliderMask(std::uint32_t mask) { colliderMask_ = static_cast<int>(mask); }

  // The force on a body whose centre of mass is at `center`, this step.
  virtual Vec2 ForceOn(Vec2 center) const = 0;

 protected:
  // forceMagnitude with its random variation (a uniform amount up to forceVariation either way).
  float Magnitude() const;

 private:
  float forceMagnitude_ = 0;
  float forceVariation_ = 0;
  float drag_ = 0;
  int colliderMask_ = -1;  // every layer
};

}  // namespace host
