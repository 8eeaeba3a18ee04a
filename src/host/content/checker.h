#pragma once
// `flockwork check [DIR]`: loads every content file the way the game does and lists problems.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/content/problems.h"

namespace host {

class ContentLibrary;

std::vector<ContentProblem> CheckContent(const std::filesystem::path& dir);

// A check that a module adds for content of its own (animation files), run after the scenes,
// templates and assets, in the order added; adding the same name again changes nothing.
using ContentCheck = std::function<void(ContentLibrary& content, Problems& problems)>;
void AddContentCheck(const std::string& name, ContentCheck check);

// The .json files under `sub` of a content folder, as sorted paths relative to it.
std::vector<std::string> JsonFilesUnder(const std::filesystem::path& root, const std::string& sub);

}  // namespace host
