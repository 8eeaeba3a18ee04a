#pragma once
// File operations shared by the player-file stores: whole-file writes that a
// crash cannot leave half done, and moving a damaged file aside so that it is
// kept for inspection and never overwritten.
#include <filesystem>
#include <optional>
#include <string>

namespace host {

// Writes `bytes` to a new temporary file next to `file`, flushes it to disk and
// renames it over `file`. Creates the parent folder if needed. On failure the
// old `file` is untouched, the temporary file is removed and the reason is
// returned; on success returns an empty string.
std::string WriteFileWhole(const std::filesystem::path& file, const std::string& bytes);

// Reads the whole of a regular file. nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileWhole(const std::filesystem::path& file);

// Renames `file` to "<name>.damaged-<local time>" in the same folder, adding
// "-2", "-3", ... when that name is taken, so an earlier damaged file is never
// replaced. Returns the new path, or nullopt (and logs) when the move failed.
std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& file);

}  // namespace host
