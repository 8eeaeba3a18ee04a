#include "host/render/register.h"

#include "host/content/checker.h"
#include "host/content/component_registry.h"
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
  AddContentFileCheck("art", [](const nlohmann::json& file, const std::string& rel, Problems& problems) {
    VectorArt art;
    ReadVectorArt(file, rel, art, problems);
  });
}

}  // namespace host
