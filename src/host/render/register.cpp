#include "host/render/register.h"

#include "host/content/component_registry.h"
#include "host/render/camera.h"
#include "host/render/line_renderer.h"
#include "host/render/particle_effect.h"
#include "host/render/sprite_renderer.h"
#include "host/render/text_label_3d.h"

namespace host {

void RegisterRenderComponents(ComponentRegistry& r) {
  r.Add<Camera>();
  r.Add<SpriteRenderer>();
  r.Add<LineRenderer>();
  r.Add<ParticleEffect>();
  r.Add<TextLabel3D>();
}

}  // namespace host
