#include "host/services/durable_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "host/core/log.h"

namespace host {
namespace fs = std::filesystem;

namespace {

std::string Errno() { return std::strerror(errno); }

std::uint64_t filesChanged = 0;
// Our own mark, so that clean-up never takes another program's ".x.tmp-..." for ours.
constexpr const char* kTempMark = ".flockwork-tmp-";

// ".<name>.flockwork-tmp-XXXXXX", as mkstemp fills it in.
bool IsTemporaryName(const std::string& name) {
  const std::size_t mark = name.rfind(kTempMark);
  return name.size() > 1 && name[0] == '.' && mark != std::string::npos && mark > 1 &&
         name.size() == mark + std::strlen(kTempMark) + 6;
}

// The temporary files of `file`'s own writes.
bool IsTemporaryNameOf(const std::string& name, const std::string& file) {
  return IsTemporaryName(name) && name.compare(1, file.size(), file) == 0 &&
         name.compare(1 + file.size(), std::strlen(kTempMark), kTempMark) == 0;
}

// The temporary files in `folder` that `accept` takes and that no live writer holds.
std::vector<fs::path> StaleTemporaries(const fs::path& folder, bool (*accept)(const std::string&, const std::string&),
                                       const std::string& file) {
  std::vector<fs::path> stale;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (!accept(it->path().filename().string(), file)) continue;
    if (!it->is_regular_file(ec) || it->is_symlink(ec)) continue;
    int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    // A writer that is still alive holds its lock: only a dead writer's file is stale.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) stale.push_back(it->path());
    ::close(fd);
  }
  return stale;
}

bool WriteAll(int fd, const std::string& bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Makes the rename itself durable; failure here is not worth failing the save.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string LocalTimeStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
  return buf;
}

}  // namespace

namespace {

// Creates the temporary file that WriteFileWhole renames over `file`; -1 and `error` set
// when it cannot.
int MakeTemporary(const fs::path& file, std::string& temp, std::string& error) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  // A rename would replace a device or a folder's entry just as well: only files are ours.
  if (fs::file_status st = fs::symlink_status(file, ec);
      fs::exists(st) && !fs::is_regular_file(st) && !fs::is_symlink(st)) {
    error = file.string() + " is not a regular file";
    return -1;
  }
  fs::create_directories(folder, ec);
  if (ec) {
    error = "cannot create folder " + folder.string() + ": " + ec.message();
    return -1;
  }
  // mkstemp opens exclusively, so the temporary file never clobbers anything.
  temp = (folder / (std::string(".") + file.filename().string() + kTempMark + "XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) error = "cannot create temporary file in " + folder.string() + ": " + Errno();
  return fd;
}

}  // namespace

std::string ProbeWritable(const fs::path& file) {
  std::string temp, error;
  int fd = MakeTemporary(file, temp, error);
  if (fd < 0) return error;
  ::close(fd);
  ::unlink(temp.c_str());
  return {};
}

std::string WriteFileWhole(const fs::path& file, const std::string& bytes) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::string temp, error;
  int fd = -1;
  for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
    fd = MakeTemporary(file, temp, error);
    if (fd < 0) return error;
    // Held until the fd closes, also by a kill: a lock that can be taken marks a stale file.
    ::flock(fd, LOCK_EX);
    // Another process's clean-up may have taken the file for stale before the lock was held.
    struct stat st{};
    if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) return "cannot keep a temporary file in " + folder.string() + ": it is removed as soon as it is made";
  // mkstemp makes it 0600; the file gets the mode any new file would.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(fd, 0666 & ~mask);

  std::error_code ec;
  if (!WriteAll(fd, bytes)) error = "cannot write " + temp + ": " + Errno();
  else if (::fsync(fd) != 0) error = "cannot flush " + temp + ": " + Errno();
  if (::close(fd) != 0 && error.empty()) error = "cannot close " + temp + ": " + Errno();
  if (error.empty()) {
    fs::rename(temp, file, ec);
    if (ec) error = "cannot replace " + file.string() + ": " + ec.message();
  }
  if (!error.empty()) {
    fs::remove(temp, ec);
    return error;
  }
  SyncFolder(folder);
  NoteFilesChanged();
  return {};
}

std::optional<std::string> ReadFileWhole(const fs::path& file, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<std::string> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  std::error_code ec;
  fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return fail("does not exist");
  if (status.type() == fs::file_type::directory) return fail("is a folder, not a file");
  if (status.type() != fs::file_type::regular) return fail("is not a regular file");
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail(Errno());
  std::string out;
  char buf[1 << 16];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      std::string reason = Errno();
      ::close(fd);
      return fail(reason);
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return out;
}

bool IsReadDenied(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  return errno == EACCES || errno == EPERM;
}

namespace {
// "<name>.damaged-<local time>", with "-2", "-3", ... when taken; empty when every name is.
fs::path FreeDamagedName(const fs::path& file) {
  const std::string base = file.filename().string() + ".damaged-" + LocalTimeStamp();
  std::error_code ec;
  for (int n = 1; n <= 1000; ++n) {
    fs::path target = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    if (!fs::exists(fs::symlink_status(target, ec))) return target;
  }
  return {};
}
}  // namespace

std::optional<fs::path> MoveAsideDamaged(const fs::path& file) {
  fs::path target = FreeDamagedName(file);
  if (target.empty()) {
    Log::Error("cannot move damaged file " + file.string() + " aside: every name is taken");
    return std::nullopt;
  }
  std::error_code ec;
  fs::rename(file, target, ec);
  if (ec) {
    Log::Error("cannot move damaged file " + file.string() + " aside: " + ec.message());
    return std::nullopt;
  }
  NoteFilesChanged();
  return target;
}

std::optional<fs::path> CopyAsideDamaged(const fs::path& file) {
  fs::path target = FreeDamagedName(file);
  if (target.empty()) {
    Log::Error("cannot keep a copy of " + file.string() + ": every name is taken");
    return std::nullopt;
  }
  std::error_code ec;
  // Never over an existing file, even one made since the name was chosen.
  fs::copy_file(file, target, fs::copy_options::none, ec);
  if (ec) {
    Log::Error("cannot keep a copy of " + file.string() + ": " + ec.message());
    return std::nullopt;
  }
  NoteFilesChanged();
  return target;
}

int RemoveStaleTemporaries(const fs::path& folder) {
  std::error_code ec;
  const std::vector<fs::path> stale =
      StaleTemporaries(folder, [](const std::string& name, const std::string&) { return IsTemporaryName(name); }, {});
  int removed = 0;
  for (const fs::path& p : stale)
    if (fs::remove(p, ec)) ++removed;
  if (removed > 0) NoteFilesChanged();
  if (removed > 0)
    Log::Info("removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
              " left in " + folder.string() + " by an interrupted save");
  return removed;
}

std::uint64_t FilesChangedCount() { return filesChanged; }
void NoteFilesChanged() { ++filesChanged; }

int RemoveStaleTemporariesBeside(const fs::path& file) {
  return RemoveStaleTemporaries(file.parent_path().empty() ? fs::path(".") : file.parent_path());
}

bool IsDamagedCopyName(const std::string& name, const std::string& file) {
  const std::string prefix = file + ".damaged-";
  return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0;
}

std::vector<fs::path> OwnFilesOf(const fs::path& file) {
  std::vector<fs::path> own;
  const std::string name = file.filename().string();
  std::error_code ec;
  if (fs::is_regular_file(fs::symlink_status(file, ec))) own.push_back(file);
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (IsDamagedCopyName(it->path().filename().string(), name) &&
        fs::is_regular_file(fs::symlink_status(it->path(), ec)))
      own.push_back(it->path());
  for (const fs::path& p : StaleTemporaries(folder, IsTemporaryNameOf, name)) own.push_back(p);
  return own;
}

}  // namespace host
