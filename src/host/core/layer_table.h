#pragma once
// The 32 layers of content/project.json as the physics worlds see them: their names, which
// pairs meet, and which layers a query given no mask looks at.
#include <array>
#include <cstdint>
#include <string>

namespace host {

struct LayerTable {
  // Bit j of collides[i]: layer i meets layer j. A pair meets only when both rows agree,
  // so either layer can rule a pair out.
  std::array<std::uint32_t, 32> collides = AllPairs();
  std::array<std::string, 32> layerNames{"General"};
  // "The default layers": what a query given no layer mask looks at.
  std::uint32_t queryLayers = ~0u;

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
  static constexpr std::array<std::uint32_t, 32> AllPairs() {
    std::array<std::uint32_t, 32> a{};
    for (auto& row : a) row = 0xffffffffu;
    return a;
  }
};

}  // namespace host
