/*
 * Averages the world positions of the pulling sources by weight, then adds the offset: sources at
 * x 0 and 4 with weights 1 and 3 give x 3.
 */
#include "host/motion/position_constraint.h"

#include "host/core/scene_object.h"
#include "host/core/transform.h"

namespace host {

void PositionConstraint::Describe(FieldVisitor& v) {
  v.Field("sources", sources);
  v.Field("weights", weights);
  v.Field("offset", offset);
}

bool PositionConstraint::Apply() {
  Vec3 sum{};
  float total = 0;
  for (std::size_t i = 0; i < sources.size(); ++i) {
    SceneObject* s = sources[i].get();
    float w = i < weights.size() ? weights[i] : 1.0f;
    if (!s || w <= 0) continue;
    sum += s->transform().position() * w;
    total += w;
  }
  // Tested before the division, which would otherwise divide by 0.
  if (total <= 0) return false;
  transform().SetPosition(sum / total + offset);
  return true;
}

}  // namespace host
