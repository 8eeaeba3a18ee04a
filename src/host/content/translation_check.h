#pragma once
// Part of `flockwork check`: every translation name a scene, example or template gives
// ("translationName") is in every language's table, every table has what English has, and
// the tables themselves are sound, and no Text or narration shows words that no table holds. A content folder without translations is not checked.
#include <filesystem>

#include "host/content/problems.h"

namespace host {

void CheckTranslations(const std::filesystem::path& dir, Problems& problems);

}  // namespace host
