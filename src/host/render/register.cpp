#include "host/render/register.h"

#include "host/content/checker.h"
#include "host/content/component_registry.h"
#include "host/render/camera.h"
#include "host/render/line_renderer.h"
#include "host/render/particle_effect.h"
#include "host/render/sprite_renderer.h"
#include "host/render/text_label_3d.h"
#include "host/render/vector_art.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/event_system.h"
#include "host/ui/image.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"

namespace host {

void RegisterRenderUiInputComponents(ComponentRegistry& r) {
  r.Add<Camera>();
  r.Add<SpriteRenderer>();
  r.Add<LineRenderer>();
  r.Add<ParticleEffect>();
  r.Add<TextLabel3D>();
  r.Add<Canvas>();
  r.Add<UiRect>();
  r.Add<Image>();
  r.Add<Text>();
  r.Add<Button>();
  r.Add<Slider>();
  r.Add<EventSystem>();
  // The checker reads art files through the same reader as the game.
  AddContentFileCheck("art", [](const nlohmann::json& file, const std::string& rel, Problems& problems) {
    VectorArt art;
    ReadVectorArt(file, rel, art, problems);
  });
}

}  // namespace host
