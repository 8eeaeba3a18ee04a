#pragma once
// The templates a designer places, grouped by kind, each with the picture it draws first.
#include <filesystem>
#include <string>
#include <vector>

namespace editor {

struct PaletteEntry {
  std::string path;     // "templates/sheep.json"
  std::string name;     // "sheep"
  std::string kind;     // "Animals", "Fences and pens", ...
  std::string picture;  // the art its first sprite draws, if any
};

// Every template under content/templates/, in kind order, then by name.
std::vector<PaletteEntry> ListPalette(const std::filesystem::path& contentRoot);

}  // namespace editor
