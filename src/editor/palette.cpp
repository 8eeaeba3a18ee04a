/*
 * Lists the template files of a content folder as palette entries, sorted into kinds. ListPalette
 * reads each file, Collect gathers the component types and the first picture from its object tree,
 * and the types are then matched against the table in Kinds.
 */
#include "editor/palette.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

namespace editor {

namespace {

// Kinds in the order the palette shows them, each by the component that makes a template one.
const std::vector<std::pair<std::string, std::vector<std::string>>>& Kinds() {
  // The order counts twice: it is the display order, and the first kind with a match wins. A
  // template with both "Gate" and "Farmer" goes under "Fences and pens".
  static const std::vector<std::pair<std::string, std::vector<std::string>>> kinds = {
      {"Animals", {"GoodBoy", "SheepMovement", "WolfMovement", "Wolf"}},
      {"Fences and pens", {"SheepsInsideCorral", "GatesLocker", "Gate", "HingeJoint2D"}},
      {"Mechanisms", {"ShearingStation", "Sheeping", "SpawnSheepInTheBush", "WolfSpawner", "PathFollower", "Crossing"}},
      {"People", {"Farmer", "NarrationWindow"}},
      {"Screens", {"Canvas", "AdvertCard"}},
  };
  return kinds;
}

// An object's own components are read before its children, so the picture is the first sprite met
// from the root down.
void Collect(const nlohmann::json& j, std::vector<std::string>& types, std::string& picture) {
  if (!j.is_object()) return;
  if (auto it = j.find("components"); it != j.end() && it->is_array())
    for (auto& c : *it) {
      if (!c.is_object()) continue;
      std::string t = c.value("type", "");
      types.push_back(t);
      if (picture.empty() && t == "SpriteRenderer" && c.contains("sprite") && c["sprite"].is_string()) picture = c["sprite"];
    }
  if (auto it = j.find("children"); it != j.end() && it->is_array())
    for (auto& c : *it) Collect(c, types, picture);
}

}  // namespace

std::vector<PaletteEntry> ListPalette(const std::filesystem::path& contentRoot) {
  std::vector<PaletteEntry> out;
  std::error_code ec;
  // With the error code passed in, a missing folder gives an empty list instead of an exception.
  for (auto& e : std::filesystem::directory_iterator(contentRoot / "templates", ec)) {
    if (e.path().extension() != ".json") continue;
    PaletteEntry p;
    p.path = "templates/" + e.path().filename().string();
    p.name = e.path().stem().string();
    std::ifstream in(e.path());
    // With exceptions off, unreadable JSON gives a value that is not an object. Collect then finds
    // nothing, and the file is still listed, as "Scenery".
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> types;
    Collect(j, types, p.picture);
    p.kind = "Scenery";
    for (auto& [kind, marks] : Kinds())
      if (std::any_of(marks.begin(), marks.end(), [&](const std::string& m) { return std::find(types.begin(), types.end(), m) != types.end(); })) {
        p.kind = kind;
        break;
      }
    if (p.kind == "Scenery" && j.is_object() && j.value("layer", "") == "Fences") p.kind = "Fences and pens";
    out.push_back(std::move(p));
  }
  auto rank = [](const std::string& kind) {
    const auto& k = Kinds();
    for (std::size_t i = 0; i < k.size(); ++i)
      if (k[i].first == kind) return static_cast<int>(i);
    // "Scenery" is not in the table, so it ranks behind every listed kind.
    return static_cast<int>(k.size());
  };
  // Directory order is unspecified; sorting by kind and then name makes the list the same each
  // time.
  std::sort(out.begin(), out.end(), [&](const PaletteEntry& a, const PaletteEntry& b) {
    return std::make_pair(rank(a.kind), a.name) < std::make_pair(rank(b.kind), b.name);
  });
  return out;
}

}  // namespace editor
