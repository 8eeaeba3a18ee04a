#pragma once
// The languages the system's user prefers, best first, as "de_AT" or "en" (none when the
// system says nothing).
#include <string>
#include <vector>

namespace host {

std::vector<std::string> SystemPreferredLocales();

}  // namespace host
