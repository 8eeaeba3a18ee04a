/*
 * Adds the render components to the registry and installs a content check that parses the art
 * files.
 */
#include "host/render/register.h"

#include "host/content/checker.h"
#include "host/content/component_registry.h"
#include "host/content/content_library.h"
#include "host/render/camera.h"
#include "host/render/line_renderer.h"
#include "host/render/particle_effect.h"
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
      // A file that fails here is passed over and the loop goes on, so one run can cover the
      // remaining files.
      if (!content.ReadJson(rel, file, problems)) continue;
      // Fresh for each file and then thrown away: only the problems collected while reading
      // matter.
      VectorArt art;
      ReadVectorArt(file, rel, art, problems);
    }
  });
}

}  // namespace host
