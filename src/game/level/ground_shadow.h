#pragma once
// A shadow on the ground (z = 0) under its parent while the parent flies and tumbles. It lies
// flat, turns and shortens with the parent's long axis as seen from above, and the higher the
// parent is, the smaller and fainter it gets and the farther it slips along `slant`: so a
// player sees how high a thrown thing is. Its parent is expected to keep a scale of one.
#include "host/core/component.h"
#include "host/core/math.h"

namespace game {

class GroundShadow : public host::Component {
  HOST_COMPONENT(GroundShadow)
 public:
  // At this height the shadow is half as dark as on the ground.
  float fadeHeight = 1.5f;
  // How far the shadow slips from under its parent per unit of height (the light's slant).
  host::Vec2 slant{0.35f, -0.35f};

  void Describe(host::FieldVisitor& v) override {
    v.Field("fadeHeight", fadeHeight);
    v.Field("slant", slant);
  }
  void OnStart() override;
  // After physics and animation have moved the parent, before drawing.
  void OnLateFrame() override;

 private:
  host::Vec3 baseScale_{1, 1, 1};
  float baseAlpha_ = 1;
};

}  // namespace game
