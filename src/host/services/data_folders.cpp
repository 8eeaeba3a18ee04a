#include "host/services/data_folders.h"

#include <cstdlib>
#include <string>

#include "host/core/log.h"

namespace host {
namespace fs = std::filesystem;

namespace {

fs::path Home() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // Without a home folder the files go under the working folder rather than
  // under the file system root.
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  if (ec) here = ".";
  Log::Error("HOME is not set; player files go under " + here.string());
  return here;
}

fs::path BaseFolder(const char* variable, const fs::path& underHome) {
  const char* value = std::getenv(variable);
  if (value && *value && fs::path(value).is_absolute()) return value;
  return Home() / underHome;
}

}  // namespace

DataFolders DataFolders::FromEnvironment() {
  DataFolders folders;
  folders.data = BaseFolder("XDG_DATA_HOME", ".local/share") / "flockwork";
  folders.config = BaseFolder("XDG_CONFIG_HOME", ".config") / "flockwork";
  return folders;
}

}  // namespace host
