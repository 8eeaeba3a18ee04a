#pragma once
// One translated text cut into a list of phrases or barks.
#include <string>
#include <vector>

namespace game {

// Splits `text` at every occurrence of any of `delimiters`, scanning from the start; where
// several match at one position the first in the list wins. Empty pieces are dropped, and so
// are empty delimiters (they would match everywhere).
std::vector<std::string> SplitAtDelimiters(const std::string& text, const std::vector<std::string>& delimiters);

}  // namespace game
