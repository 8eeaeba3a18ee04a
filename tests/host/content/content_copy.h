#pragma once
// A copy of the core fixture's content folder that one test may spoil, removed afterwards,
// with the checker's lines for it.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/content/checker.h"

namespace host::test {

struct ContentCopy {
  explicit ContentCopy(const std::string& prefix) {
    dir = std::filesystem::temp_directory_path() /
          (prefix + "-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::copy(FLOCKWORK_FIXTURE_DIR "/core", dir, std::filesystem::copy_options::recursive);
  }
  ~ContentCopy() { std::filesystem::remove_all(dir); }

  void Write(const std::string& rel, const std::string& text) const {
    std::filesystem::create_directories((dir / rel).parent_path());
    std::ofstream(dir / rel, std::ios::trunc) << text;
  }
  std::vector<std::string> CheckLines() const {
    std::vector<std::string> out;
    for (auto& p : CheckContent(dir)) out.push_back(p.Text());
    return out;
  }

  std::filesystem::path dir;
};

}  // namespace host::test
