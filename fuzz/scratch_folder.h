#pragma once
// A private folder for one fuzzing process, emptied between inputs so that files moved aside
// by one input never meet the next.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzz {

// Made on first use, removed when the process ends normally.
inline const std::filesystem::path& ScratchFolder() {
  struct Folder {
    std::filesystem::path path;
    Folder() {
      std::string pattern = (std::filesystem::temp_directory_path() / "flockwork-fuzz-XXXXXX").string();
      if (!::mkdtemp(pattern.data())) std::abort();
      path = pattern;
    }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  return folder.path;
}

// Empties `folder` (made if missing) and writes `size` bytes to `folder/name`.
inline void WriteOnly(const std::filesystem::path& folder, const std::string& name, const std::uint8_t* data,
                      std::size_t size) {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                       static_cast<std::streamsize>(size));
}

}  // namespace fuzz
