#pragma once
// `flockwork check [DIR]`: loads every content file the way the game does and lists problems.
#include <filesystem>
#include <vector>

#include "host/content/problems.h"

namespace host {

std::vector<ContentProblem> CheckContent(const std::filesystem::path& dir);

}  // namespace host
