// The content loader as `flockwork check` runs it: the input is one file, checked as a scene,
// a template and a data asset of a small project that also holds the shipped templates and
// assets, so that its references can resolve.
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "game/register.h"
#include "host/content/checker.h"
#include "host/core/log.h"
#include "scratch_folder.h"

#ifndef FLOCKWORK_CONTENT_DIR
#define FLOCKWORK_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;

static fs::path Project() {
  fs::path dir = fuzz::ScratchFolder() / "content";
  fs::create_directories(dir / "scenes");
  for (const char* sub : {"templates", "assets"})
    fs::copy(fs::path(FLOCKWORK_CONTENT_DIR) / sub, dir / sub, fs::copy_options::recursive);
  std::ofstream(dir / "project.json") << R"({ "scenes": ["scenes/Fuzz.json"],
    "tags": ["player", "sheep", "wolf", "locker", "gate", "button", "color1", "color2", "colorText"],
    "layers": { "8": "Actors" }, "physicsStep": 0.02 })";
  return dir;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fs::path dir = [] {
    host::Log::SetEcho(false);
    game::RegisterGameTypes();
    return Project();
  }();
  host::Log::Clear();
  for (const char* rel : {"scenes/Fuzz.json", "templates/fuzz.json", "assets/fuzz.json"})
    std::ofstream(dir / rel, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  (void)host::CheckContent(dir);
  return 0;
}
