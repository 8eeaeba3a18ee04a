#pragma once
// Places in a JSON text, for problems a person fixes in an editor, and the faults the JSON
// library lets through: a NUL byte (the library reads it as the end of the text, so whatever
// follows is never looked at) and a key given twice in one object (the library keeps the last).
#include <optional>
#include <string>

namespace host {

// "line 3, column 5" for the byte at `offset`; lines and columns count from 1.
std::string LineColumnAt(const std::string& text, std::size_t offset);

// Where the value at JSON pointer `pointer` starts in `text`, which must be valid JSON; nullopt
// when the text holds no such value.
std::optional<std::size_t> OffsetOf(const std::string& text, const std::string& pointer);

// The first NUL byte or key given twice, as "line L, column C: what"; empty when there is
// neither. `text` must be valid JSON up to its first NUL byte.
std::string StrictJsonProblem(const std::string& text);

}  // namespace host
