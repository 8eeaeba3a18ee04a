/*
 * Reads project.json into settings that start as defaults, so a missing or broken file still
 * yields a full set. The plain lists go through the shared field reader, while layers, collisions,
 * query mask and physics values are checked by hand. Layers are read before the parts that refer
 * to them by name, and the lookups at the end search the loaded lists. The log output for content
 * problems and the escaping of pointer tokens are here too.
 */
#include "host/content/project.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "host/content/json_fields.h"
#include "host/core/content_limits.h"
#include "host/core/log.h"

namespace host {

void Problems::LogAll() const {
  for (auto& p : list_) Log::Error(p.Text());
}

// The key "a/b~c" becomes "a~1b~0c". Each input character is handled once, so the tilde of a new
// "~1" is not escaped again.
std::string PointerToken(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

static ProjectSettings Defaults() {
  ProjectSettings s;
  s.layers[0] = "General";  // where objects that name no layer go
  // With all bits set, every layer meets every layer until ignoreCollisions clears a pair.
  s.collides.fill(0xFFFFFFFFu);
  return s;
}

namespace {

// The lists of project.json; the layers, the collision pairs and the settings after them are
// maps, pairs of names and numbers with rules of their own, read below.
struct ProjectLists {
  std::vector<std::string> scenes;
  std::vector<std::string> tags;

  void Describe(FieldVisitor& v) {
    v.Field("scenes", scenes, Required{});
    v.Field("tags", tags);
  }
};

}  // namespace

ProjectSettings ProjectSettings::Load(const std::filesystem::path& file, Problems& problems) {
  ProjectSettings s = Defaults();
  const std::string name = file.filename().string();
  std::ifstream in(file);
  if (!in) {
    problems.Add(name, "", "cannot be read");
    return s;
  }
  // With false as the last argument a syntax error gives a discarded value instead of an
  // exception.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problems.Add(name, "", "is not a JSON object");
    return s;
  }
  NoRefs noRefs;
  JsonFieldReader reader(j, name, "", noRefs, problems);
  ProjectLists fields;
  fields.Describe(reader);
  for (const std::string& p : fields.scenes) {
    // Both lists grow together, so an index into one fits the other; "levels/One.json" gets the
    // name "One".
    s.scenePaths.push_back(p);
    s.sceneNames.push_back(std::filesystem::path(p).stem().string());
  }
  s.tags = fields.tags;
  if (auto it = j.find("layers"); it != j.end()) {
    if (!it->is_object()) problems.Add(name, "/layers", "must map layer numbers to names");
    else
      for (auto& [k, v] : it->items()) {
        int idx = -1;
        // idx stays -1 when the key is no number or overflows an int, and the range check then
        // rejects it.
        try { idx = std::stoi(k); } catch (...) {}
        if (idx < 0 || idx > 31 || !v.is_string()) {
          problems.Add(name, "/layers/" + PointerToken(k), "must be a name for a layer 0..31");
          continue;
        }
        s.layers[idx] = v.get<std::string>();
      }
  }
  if (auto it = j.find("ignoreCollisions"); it != j.end()) {
    if (!it->is_array()) problems.Add(name, "/ignoreCollisions", "must be an array of layer-name pairs");
    else
      for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& pair = (*it)[i];
        std::string ptr = "/ignoreCollisions/" + std::to_string(i);
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
          problems.Add(name, ptr, "must be a pair of layer names");
          continue;
        }
        int a = s.LayerIndex(pair[0].get<std::string>()), b = s.LayerIndex(pair[1].get<std::string>());
        if (a < 0 || b < 0) {
          problems.Add(name, ptr, "names an unknown layer");
          continue;
        }
        // Cleared both ways to keep the matrix symmetric: for layers 3 and 5, collides[3] loses
        // bit 5 and collides[5] loses bit 3.
        s.collides[a] &= ~(1u << b);
        s.collides[b] &= ~(1u << a);
      }
  }
  if (auto it = j.find("queryLayers"); it != j.end()) {
    if (!it->is_array()) {
      problems.Add(name, "/queryLayers", "must be an array of layer names");
    } else {
      // A list replaces the default of all layers, so the mask starts at zero and gains a bit for
      // each known name.
      s.queryLayers = 0;
      for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& e = (*it)[i];
        int layer = e.is_string() ? s.LayerIndex(e.get<std::string>()) : -1;
        if (layer < 0) problems.Add(name, "/queryLayers/" + std::to_string(i), "must name a layer");
        else s.queryLayers |= 1u << layer;
      }
    }
  }
  if (auto it = j.find("gravity3D"); it != j.end()) {
    bool ok = it->is_array() && it->size() == 3 &&
              std::all_of(it->begin(), it->end(), [](const nlohmann::json& e) { return e.is_number(); });
    // The limit is on the vector's length, not on each axis: [3, 4, 12] counts as 13.
    const double length = ok ? std::hypot((*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>()) : 0;
    if (!ok) problems.Add(name, "/gravity3D", "must be three numbers [x, y, z]");
    // Stronger gravity throws every 3D body through the ground in one step.
    else if (!(length <= kMaxGravity3D))
      problems.Add(name, "/gravity3D", "is stronger than " + std::to_string(int(kMaxGravity3D)) +
                                           " m/s²; the default gravity stands");
    else s.gravity3D = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  }
  if (auto it = j.find("physicsStep"); it != j.end()) {
    // The kind is tested before the value is read; when the step is refused, the default stands.
    if (!it->is_number() || !FitsFloat(*it) || it->get<float>() <= 0) problems.Add(name, "/physicsStep", "must be a positive number");
    else s.physicsStep = it->get<float>();
  }
  return s;
}

// Unused layers are passed over, so an empty name gives -1. If two layers share a name, the lower
// number wins.
int ProjectSettings::LayerIndex(const std::string& n) const {
  for (int i = 0; i < 32; ++i)
    if (!layers[i].empty() && layers[i] == n) return i;
  return -1;
}

bool ProjectSettings::HasTag(const std::string& t) const {
  return t == "Untagged" || t == "MainCamera" || std::find(tags.begin(), tags.end(), t) != tags.end();
}

int ProjectSettings::SceneIndex(const std::string& n) const {
  auto it = std::find(sceneNames.begin(), sceneNames.end(), n);
  return it == sceneNames.end() ? -1 : static_cast<int>(it - sceneNames.begin());
}

}  // namespace host
