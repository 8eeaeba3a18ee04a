/*
 * Makes the render components known to the registry and adds two content checks, one for vector
 * art and one for pictures. The checks run later, when the checker calls them with a content
 * library, and they report into its problem list without stopping at the first bad file.
 */
#include "host/render/register.h"

#include <algorithm>
#include <filesystem>

#include "host/content/checker.h"
#include "host/content/component_registry.h"
#include "host/content/content_library.h"
#include "host/render/camera.h"
#include "host/render/line_renderer.h"
#include "host/render/particle_effect.h"
#include "host/render/png_file.h"
#include "host/render/sprite_renderer.h"
#include "host/render/text_label_3d.h"
#include "host/render/vector_art.h"

namespace host {

void RegisterRenderComponents(ComponentRegistry& r) {
  r.Add<Camera>();
  r.Add<SpriteRenderer>();
  r.Add<LineRenderer>();
  r.Add<ParticleEffect>();
  r.Add<TextLabel3D>();
  // The checker reads art files through the same reader as the game.
  AddContentCheck("art", [](ContentLibrary& content, Problems& problems) {
    for (const std::string& rel : JsonFilesUnder(content.root(), "art")) {
      nlohmann::json file;
      // A file that does not parse is skipped so that the remaining art is still checked.
      if (!content.ReadJson(rel, file, problems)) continue;
      VectorArt art;
      // The art built here is dropped; only the problems found on the way matter.
      ReadVectorArt(file, rel, art, problems);
    }
  });
  // Every picture's header, as the painter reads it before showing the picture.
  AddContentCheck("pictures", [](ContentLibrary& content, Problems& problems) {
    std::error_code ec;
    std::vector<std::string> pictures;
    for (auto it = std::filesystem::recursive_directory_iterator(content.root(), ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      if (it->is_regular_file(ec) && it->path().extension() == ".png")
        pictures.push_back(std::filesystem::relative(it->path(), content.root()).generic_string());
    // Directory order differs between file systems; sorting keeps the report in the same order
    // everywhere.
    std::sort(pictures.begin(), pictures.end());
    for (const std::string& rel : pictures)
      if (std::string problem = PngFileProblem((content.root() / rel).string()); !problem.empty())
        problems.Add(rel, "", problem);
  });
}

}  // namespace host
