#pragma once
// Settings of the 2D world; the app fills them from content/project.json.
#include <array>
#include <cstdint>
#include <string>

#include "host/core/math.h"

namespace host {

struct Physics2DSettings {
  // The host steps physics with its clock's fixedDeltaTime; the app copies `step` there.
  float step = 0.02f;
  Vec2 gravity{0, 0};  // top-down: no gravity
  int velocityIterations = 8;
  int positionIterations = 3;
  // Bit j of collides[i]: layer i meets layer j. A pair meets only when both rows agree,
  // so either layer can rule a pair out.
  std::array<std::uint32_t, 32> collides = AllLayers();
  std::array<std::string, 32> layerNames{"Default", "", "Ignore Raycast"};

  bool LayersCollide(int a, int b) const {
    return (collides[a] >> b & 1u) && (collides[b] >> a & 1u);
  }
  void SetLayersCollide(int a, int b, bool meet) {
    if (meet) {
      collides[a] |= 1u << b;
      collides[b] |= 1u << a;
    } else {
      collides[a] &= ~(1u << b);
      collides[b] &= ~(1u << a);
    }
  }
  std::string LayerName(int layer) const {
    if (layer >= 0 && layer < 32 && !layerNames[layer].empty()) return layerNames[layer];
    return "layer " + std::to_string(layer);
  }

 private:
  static constexpr std::array<std::uint32_t, 32> AllLayers() {
    std::array<std::uint32_t, 32> a{};
    for (auto& row : a) row = 0xffffffffu;
    return a;
  }
};

}  // namespace host
