#pragma once
// `flockwork check [DIR]`: loads every content file the way the game does and lists problems.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/content/problems.h"

namespace host {

class ContentLibrary;
class SceneObject;

std::vector<ContentProblem> CheckContent(const std::filesystem::path& dir);

// A check that a module adds for content of its own (animation files), run after the scenes,
// templates and assets, in the order added; adding the same name again changes nothing.
using ContentCheck = std::function<void(ContentLibrary& content, Problems& problems)>;
void AddContentCheck(const std::string& name, ContentCheck check);

// A scene or example scene as the checker built it: its file, and the root objects built from
// its "objects" (none when the file could not be read).
struct BuiltScene {
  std::string rel;
  nlohmann::json file;
  std::vector<SceneObject*> roots;
  bool read = false;
};
// A check of every scene file that was read, in the checker's order, given the objects the
// checker built from it, so that no check builds a scene again; it runs where a content check
// added at the same point would.
using SceneCheck = std::function<void(const BuiltScene& scene, Problems& problems)>;
void AddSceneCheck(const std::string& name, SceneCheck check);

// The .json files under `sub` of a content folder, as sorted paths relative to it.
std::vector<std::string> JsonFilesUnder(const std::filesystem::path& root, const std::string& sub);

}  // namespace host
