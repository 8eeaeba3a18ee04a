#pragma once
// Settings of the 3D world; the app fills them from content/project.json.
#include "host/core/layer_table.h"
#include "host/core/math.h"

namespace host {

struct Physics3DSettings : LayerTable {
  // The host steps physics with its clock's fixedDeltaTime; the world needs it to turn the
  // designers' drag into Bullet's damping.
  float step = 0.02f;
  // The playfield is z = 0 and the viewer looks along +z: "down" is +z.
  Vec3 gravity{0, 0, 9.81f};
};

}  // namespace host
