#pragma once
// Runs the built game binary and captures what it prints, for tests of the command line.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs one line of the shell, stdout and stderr together.
inline RunResult RunCommand(const std::string& line) {
  std::string cmd = "{ " + line + "; } 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  while (std::size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
  int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline RunResult RunFlockwork(const std::string& args) {
  return RunCommand(std::string("'") + FLOCKWORK_BINARY + "' " + args);
}

// A fresh folder under the system's temp folder, removed when the test ends.
struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& tag) {
    path = std::filesystem::temp_directory_path() / ("flockwork-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string str() const { return path.string(); }
};

}  // namespace testing_support
