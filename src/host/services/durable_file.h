#pragma once
// File operations shared by the player-file stores: whole-file writes that a
// crash cannot leave half done, and moving a damaged file aside so that it is
// kept for inspection and never overwritten.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Writes `bytes` to a new temporary file next to `file`, flushes it to disk and
// renames it over `file`. Creates the parent folder if needed. On failure the
// old `file` is untouched, the temporary file is removed and the reason is
// returned; on success returns an empty string.
std::string WriteFileWhole(const std::filesystem::path& file, const std::string& bytes);

// Whether WriteFileWhole could write `file` now: makes its folder and a temporary file there,
// then removes the temporary file. Empty when it could, else the reason. Leaves `file` as it is.
std::string ProbeWritable(const std::filesystem::path& file);

// Reads the whole of a regular file. nullopt when it cannot be opened or read; `why`, when
// given, then says why ("is a folder, not a file", "Permission denied", ...).
std::optional<std::string> ReadFileWhole(const std::filesystem::path& file, std::string* why = nullptr);

// True when `file` exists but this process may not read it: an intact file of someone else's
// that is not ours to call damaged.
bool IsReadDenied(const std::filesystem::path& file);

// Renames `file` to "<name>.damaged-<local time>" in the same folder, adding
// "-2", "-3", ... when that name is taken, so an earlier damaged file is never
// replaced. Returns the new path, or nullopt (and logs) when the move failed.
std::optional<std::filesystem::path> MoveAsideDamaged(const std::filesystem::path& file);

// Copies `file` to a damaged file's name as above and leaves `file` in place: for a file read
// only in part, whose next write would otherwise lose what could not be read.
std::optional<std::filesystem::path> CopyAsideDamaged(const std::filesystem::path& file);

// Removes the temporary files WriteFileWhole left in `folder` when the process was killed
// between creating one and the rename. A temporary file that a live writer still holds is
// left alone. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);
// The same in the folder that `file` is written to.
int RemoveStaleTemporariesBeside(const std::filesystem::path& file);

// Whether `name` is one of the damaged copies MoveAsideDamaged or CopyAsideDamaged made of a
// file named `file`.
bool IsDamagedCopyName(const std::string& name, const std::string& file);

// Every file the stores made for `file`: the regular file itself, its damaged copies and the
// temporary files a killed write left. Never a folder, a link or anything of another program.
std::vector<std::filesystem::path> OwnFilesOf(const std::filesystem::path& file);

// Counts the changes the functions above (and the stores' own removals, through
// NoteFilesChanged) made to the player's folders. Where those folders live in memory until
// copied to lasting storage, as in a browser, the copy is taken when the count moves.
std::uint64_t FilesChangedCount();
void NoteFilesChanged();

}  // namespace host
