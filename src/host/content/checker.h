#pragma once
// `flockwork check [DIR]`: loads every content file the way the game does and lists problems.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/content/problems.h"

namespace host {

std::vector<ContentProblem> CheckContent(const std::filesystem::path& dir);

// How the checker reads the JSON files of one content folder that a module other than this one
// reads (vector art): the module that reads them adds its reader, and the checker runs it on
// every file of that folder.
using ContentFileCheck = std::function<void(const nlohmann::json& file, const std::string& relPath, Problems& problems)>;
void AddContentFileCheck(const std::string& folder, ContentFileCheck check);

}  // namespace host
