#include "host/services/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "host/core/log.h"

namespace host {
namespace fs = std::filesystem;

namespace {

std::string Errno() { return std::strerror(errno); }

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

std::string WriteFileWhole(const fs::path& file, const std::string& bytes) {
  const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return "cannot create folder " + folder.string() + ": " + ec.message();

  // mkstemp opens exclusively, so the temporary file never clobbers anything.
  std::string temp = (folder / (std::string(".") + file.filename().string() + ".tmp-XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return "cannot create temporary file in " + folder.string() + ": " + Errno();

  std::string error;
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
  return {};
}

std::optional<std::string> ReadFileWhole(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}

std::optional<fs::path> MoveAsideDamaged(const fs::path& file) {
  const std::string base = file.filename().string() + ".damaged-" + LocalTimeStamp();
  std::error_code ec;
  for (int n = 1; n <= 1000; ++n) {
    fs::path target = file.parent_path() / (n == 1 ? base : base + "-" + std::to_string(n));
    if (fs::exists(fs::symlink_status(target, ec))) continue;
    fs::rename(file, target, ec);
    if (ec) {
      Log::Error("cannot move damaged file " + file.string() + " aside: " + ec.message());
      return std::nullopt;
    }
    return target;
  }
  Log::Error("cannot move damaged file " + file.string() + " aside: every name is taken");
  return std::nullopt;
}

}  // namespace host
