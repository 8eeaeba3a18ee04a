#pragma once
// Settings of the 2D world; the app fills them from content/project.json.
#include "host/core/layer_table.h"
#include "host/core/math.h"

namespace host {

struct Physics2DSettings : LayerTable {
  // The host steps physics with its clock's fixedDeltaTime; the app copies `step` there.
  float step = 0.02f;
  Vec2 gravity{0, 0};  // top-down: no gravity
  int velocityIterations = 8;
  int positionIterations = 3;
};

}  // namespace host
