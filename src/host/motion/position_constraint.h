#pragma once
// Keeps its object at the weighted position of its sources (plus `offset`), after the frame's
// own movement and animation. A source's weight is its entry in `weights` (1 where the list is
// shorter); missing sources and those of weight 0 or less do not pull. With no source pulling,
// the object stays where it is.
#include <vector>

#include "host/core/component.h"
#include "host/core/math.h"
#include "host/core/ref.h"

namespace host {

class PositionConstraint : public Component {
  HOST_COMPONENT(PositionConstraint)
 public:
  std::vector<Ref<SceneObject>> sources;
  std::vector<float> weights;
  Vec3 offset{};

  void Describe(FieldVisitor& v) override;
  void OnLateFrame() override { Apply(); }
  // Places the object now; false when no source pulls.
  bool Apply();
};

}  // namespace host
