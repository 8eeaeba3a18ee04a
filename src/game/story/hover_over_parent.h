#pragma once
// Keeps its object upright at a fixed world offset from its parent, however the parent turns:
// the dog's bark bubble stays above the dog and reads level while the dog runs in circles.
#include "host/core/component.h"
#include "host/core/math.h"

namespace game {

class HoverOverParent : public host::Component {
  HOST_COMPONENT(HoverOverParent)
 public:
  host::Vec3 offset{0, 0.9f, -0.5f};

  void Describe(host::FieldVisitor& v) override { v.Field("offset", offset); }
  void OnEnable() override { Place(); }
  void OnLateFrame() override { Place(); }

 private:
  void Place();
};

}  // namespace game
