/*
 * Checks where the data and configuration folders are placed for different environments. Each case
 * sets the variables, asks FromEnvironment for the paths and compares them, and the guards put the
 * old values back.
 */
#include "host/services/data_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "host/services/test_folder.h"

namespace host {
namespace {
namespace fs = std::filesystem;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  // Copies the old value, since setenv may invalidate the pointer getenv returned. The name is
  // kept as a bare pointer and must outlive the guard. A null value unsets the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  // A variable that was unset before is unset again, not left empty.
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFoldersTest, FollowsXdgVariablesWithHomeAsFallback) {
  test::TempFolder temp;
  const std::string home = temp.root().string();
  // An empty or relative value counts as unset, so both fall back to the folders under HOME.
  struct Case {
    const char* dataHome;
    const char* configHome;
    fs::path data, config;
  };
  const std::vector<Case> cases = {
      {"/xdg/data", "/xdg/config", "/xdg/data/flockwork", "/xdg/config/flockwork"},
      {nullptr, nullptr, home + "/.local/share/flockwork", home + "/.config/flockwork"},
      {"", "", home + "/.local/share/flockwork", home + "/.config/flockwork"},
      {"relative/data", "relative", home + "/.local/share/flockwork", home + "/.config/flockwork"},
  };
  ScopedEnv homeEnv("HOME", home.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
    ScopedEnv dataEnv("XDG_DATA_HOME", c.dataHome);
    ScopedEnv configEnv("XDG_CONFIG_HOME", c.configHome);
    DataFolders folders = DataFolders::FromEnvironment();
    EXPECT_EQ(folders.data, c.data);
    EXPECT_EQ(folders.config, c.config);
  }
  EXPECT_TRUE(test::Names(temp.root()).empty()) << "no folder is created";
}

}  // namespace
}  // namespace host
