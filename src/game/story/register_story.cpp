#include "game/register.h"
#include "game/story/cut_scene_logic_control.h"
#include "game/story/intro_scene.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterStoryTypes() {
  auto& registry = host::ComponentRegistry::Instance();
  registry.Add<IntroScene>();
  registry.Add<CutSceneLogicControl>();
}

}  // namespace game
