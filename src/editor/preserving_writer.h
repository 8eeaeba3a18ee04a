#pragma once
// Writes a changed JSON document back over the text it was read from, keeping the original
// text of every value that did not change: a hand-formatted line stays as it was, keys keep
// their order, and only what an edit touched is written anew (one space an indent level, as
// every content file is written).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace editor {

using Json = nlohmann::ordered_json;

// `before` is `beforeText` parsed; `now` is the document after the edits.
std::string WritePreserving(const Json& now, const Json& before, std::string_view beforeText);

// The text a new file is written with.
std::string WriteFresh(const Json& value);

}  // namespace editor
