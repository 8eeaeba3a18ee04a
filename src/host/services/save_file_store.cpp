/*
 * Keeps JSON records as one file per identifier, with a folder lock deciding whether this store
 * may change anything. Public calls check the identifier first, and those that would write, move
 * or remove files then ask HoldFolder. Both Save overloads meet in SaveRecord, which turns the
 * record into text and passes it to WriteFileWhole. Load reads without the lock and needs it only
 * to move a damaged file aside. Failures are logged and returned as false or nullopt.
 */
#include "host/services/save_file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "host/core/json_error.h"
#include "host/core/log.h"
#include "host/services/durable_file.h"

namespace host {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool CheckIdentifier(const std::string& identifier, const char* operation) {
  if (SaveFileStore::IsValidIdentifier(identifier)) return true;
  Log::Error(std::string("save files: ") + operation + " refused: identifier \"" + identifier +
             "\" is not a plain file name");
  return false;
}

}  // namespace

// Takes the lock early if the folder exists; if it does not, no folder is made and the first save
// tries again.
SaveFileStore::SaveFileStore(fs::path dataDir) : dataDir_(std::move(dataDir)) {
  HoldFolder(false);
  RemoveStaleTemporaries(dataDir_);
}

// Returns whether this store may write. Once the lock is taken or refused the answer is fixed: a
// refused store stays read-only for its lifetime, even if the other store closes. A folder that
// cannot be opened leaves lockFd_ at -1, so the next call tries again.
bool SaveFileStore::HoldFolder(bool create) {
  if (lockFd_ >= 0 || !writable_) return writable_;
  // Made here for the first save, so that the lock has a folder to hold.
  std::error_code ec;
  if (create) fs::create_directories(dataDir_, ec);
  lockFd_ = ::open(dataDir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // No folder: the write itself says why it fails.
  if (lockFd_ < 0) return true;
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of blocking the game. Another
  // flock error leaves the store writable.
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    writable_ = false;
    Log::Error("save files: another copy of the game is using " + dataDir_.string() +
               "; this copy runs without saving progress");
  }
  return writable_;
}

SaveFileStore::~SaveFileStore() {
  // Closing the descriptor gives up the lock, so another store can then take the folder.
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SaveFileStore::IsValidIdentifier(const std::string& identifier) {
  // The explicit length 3 puts the NUL into the searched set; a plain C string would end before
  // it. "slot1" passes, while "a/b" and "slot1.damaged-x" are refused.
  return !identifier.empty() && identifier != "." && identifier != ".." &&
         identifier.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         identifier.find(".damaged") == std::string::npos;
}

fs::path SaveFileStore::PathOf(const std::string& identifier) const {
  if (!IsValidIdentifier(identifier)) return {};
  return dataDir_ / identifier;
}

bool SaveFileStore::Save(const std::string& identifier, const json& record,
                         const std::string& /*passPhrase: encoding is off*/) {
  return SaveRecord(identifier, record);
}

bool SaveFileStore::Save(const std::string& identifier, const nlohmann::ordered_json& record,
                         const std::string& /*passPhrase: encoding is off*/) {
  return SaveRecord(identifier, record);
}

// Shared by both record types, so an ordered_json is dumped as it is and keeps its member order.
template <class Json>
bool SaveFileStore::SaveRecord(const std::string& identifier, const Json& record) {
  if (!CheckIdentifier(identifier, "save") || !HoldFolder(true)) return false;
  const fs::path file = PathOf(identifier);
  if (IsReadDenied(file)) {
    Log::Error("save files: " + file.string() + " not saved: the file there cannot be read, so it is not replaced");
    return false;
  }
  std::string text;
  // dump() throws on a string that is not UTF-8. The second dump uses the same compact layout
  // (indent -1) but replaces the bad bytes, so it yields text.
  try {
    text = record.dump();
  } catch (const typename Json::type_error& e) {
    // A string that is not UTF-8: keep the progress, with U+FFFD in its place.
    Log::Error("save files: " + file.string() + ": " + e.what() +
               "; invalid bytes written as U+FFFD");
    text = record.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  std::string error = WriteFileWhole(file, text);
  if (!error.empty()) {
    Log::Error("save files: " + error);
    return false;
  }
  return true;
}

std::optional<json> SaveFileStore::Load(const std::string& identifier) {
  if (!CheckIdentifier(identifier, "load")) return std::nullopt;
  const fs::path file = PathOf(identifier);
  std::error_code ec;
  fs::file_status status = fs::status(file, ec);
  // A record never saved is a normal case, so it returns without a log line.
  if (status.type() == fs::file_type::not_found) return std::nullopt;

  if (IsReadDenied(file)) {
    // Intact, perhaps, and not ours to call damaged: left where it is, and Save keeps off it.
    Log::Error("save files: " + file.string() + " cannot be read: permission denied; left in place");
    return std::nullopt;
  }
  std::string problem, why;
  std::optional<std::string> text = ReadFileWhole(file, &why);
  if (!text) {
    problem = "cannot be read: " + why;
  } else {
    try {
      // An empty file also fails to parse and is handled as damaged.
      return json::parse(*text);
    } catch (const json::exception& e) {
      // Syntax, and numbers beyond the range of a double.
      problem = "is not valid JSON (" + JsonErrorText(e) + ")";
    }
  }
  // Renaming needs the lock: without it, the file may belong to the store that is writing here.
  if (!HoldFolder(false))
    Log::Error("save files: " + file.string() + " " + problem + "; left in place for the copy of the game using it");
  else if (std::optional<fs::path> moved = MoveAsideDamaged(file))
    Log::Error("save files: " + file.string() + " " + problem + "; moved aside to " +
               moved->string());
  else
    Log::Error("save files: " + file.string() + " " + problem + "; left in place");
  return std::nullopt;
}

std::optional<fs::path> SaveFileStore::KeepCopy(const std::string& identifier) {
  if (!CheckIdentifier(identifier, "copy") || !HoldFolder(false)) return std::nullopt;
  const fs::path file = PathOf(identifier);
  std::optional<fs::path> copy = CopyAsideDamaged(file);
  if (copy) Log::Error("save files: " + file.string() + " was read only in part; a copy is kept at " + copy->string());
  return copy;
}

void SaveFileStore::Erase(const std::string& identifier) {
  if (!CheckIdentifier(identifier, "erase")) return;
  if (!HoldFolder(false)) {
    Log::Error("save files: " + identifier + " not erased: another copy of the game is using " + dataDir_.string());
    return;
  }
  std::error_code ec;
  // A file that cannot be removed is logged and the loop goes on to the rest.
  for (const fs::path& file : OwnFilesOf(PathOf(identifier))) {
    fs::remove(file, ec);
    if (ec) Log::Error("save files: cannot remove " + file.string() + ": " + ec.message());
  }
  // These removals bypass the durable-file functions, so the change is counted here.
  NoteFilesChanged();
  Log::Info("save files: erased " + identifier + " in " + dataDir_.string());
}

}  // namespace host
