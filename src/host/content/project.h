#pragma once
// content/project.json: scenes in build order, tags, layers, the collision matrix, physics step.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "host/content/problems.h"
#include "host/core/layer_table.h"
#include "host/core/math.h"

namespace host {

struct ProjectSettings {
  std::vector<std::string> scenePaths;  // relative to the content folder, build order
  std::vector<std::string> sceneNames;  // file stems of scenePaths
  std::vector<std::string> tags;        // "Untagged" and "MainCamera" are always valid
  std::array<std::string, 32> layers;   // empty names are unused layers
  std::array<std::uint32_t, 32> collides = LayerTable{}.collides;  // bit j of collides[i]: layers i and j meet
  float physicsStep = 0.02f;
  Vec3 gravity3D{0, 0, 9.81f};     // +z is down into the playfield
  std::uint32_t queryLayers = ~0u;  // what a query given no layer mask looks at

  // Reads the file; problems are reported and defaults kept.
  static ProjectSettings Load(const std::filesystem::path& file, Problems& problems);
  int LayerIndex(const std::string& name) const;  // -1 when unknown
  bool HasTag(const std::string& tag) const;
  int SceneIndex(const std::string& name) const;
};

}  // namespace host
