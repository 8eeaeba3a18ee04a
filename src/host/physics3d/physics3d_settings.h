#pragma once
// Settings of the 3D world; the app fills them from content/project.json.
#include <array>
#include <cstdint>
#include <string>

#include "host/core/math.h"

namespace host {

struct Physics3DSettings {
  // The host steps physics with its clock's fixedDeltaTime; the world needs it to turn the
  // designers' drag into Bullet's damping.
  float step = 0.02f;
  // The playfield is z = 0 and the viewer looks along +z: "down" is +z.
  Vec3 gravity{0, 0, 9.81f};
  // Bit j of collides[i]: layer i meets layer j; a pair meets only when both rows agree.
  std::array<std::uint32_t, 32> collides = AllLayers();
  std::array<std::string, 32> layerNames{};
  // The layers a ray cast means when it is given no mask.
  std::uint32_t queryLayers = ~0u;

  bool LayersCollide(int a, int b) const {
    return (collides[a] >> b & 1u) && (collides[b] >> a & 1u);
  }

 private:
  static constexpr std::array<std::uint32_t, 32> AllLayers() {
    std::array<std::uint32_t, 32> a{};
    for (auto& row : a) row = 0xffffffffu;
    return a;
  }
};

}  // namespace host
