#pragma once
// A scratch content folder (the core fixture's project) for `flockwork check` tests: a test
// writes one example scene into it and reads back the checker's lines.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/register.h"
#include "host/content/checker.h"
#include "support/recorder.h"

namespace game::test {

class CheckDir {
 public:
  explicit CheckDir(const std::string& prefix) {
    RegisterGameTypes();
    testing_support::RegisterTestComponents();  // the fixture's own scenes use them
    path = std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(path);
    std::filesystem::copy(FLOCKWORK_FIXTURE_DIR "/core", path, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(path / "examples");
  }
  ~CheckDir() { std::filesystem::remove_all(path); }
  // Writes `scene` as examples/NAME.json and returns every line the checker gives.
  std::vector<std::string> Check(const std::string& name, const nlohmann::json& scene) const {
    std::ofstream(path / ("examples/" + name + ".json"), std::ios::trunc) << scene.dump(1);
    std::vector<std::string> out;
    for (auto& p : host::CheckContent(path)) out.push_back(p.Text());
    return out;
  }

  std::filesystem::path path;
};

}  // namespace game::test
