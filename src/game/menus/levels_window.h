#pragma once
// One chapter's page of the level panel: a button per level of the chapter, laid out in a
// grid of `columns` with rows going down, and laid out again every physics step so that a
// purchase, a completion or a resize shows at once. A tap on an available level opens the
// scene's level preview.
#include <vector>

#include "game/data/chapter.h"
#include "game/menus/level_button.h"
#include "host/core/component.h"
#include "host/core/template_ref.h"
#include "host/ui/ui_rect.h"

namespace game {

class LevelsWindow : public host::Component {
  HOST_COMPONENT(LevelsWindow)
 public:
  host::Ref<Chapter> chapter;
  std::vector<host::Ref<Level>> levels;             // run-time: the chapter's levels
  host::TemplateRef LevelButton;
  std::vector<host::Ref<host::SceneObject>> buttons;  // run-time, one per level
  int columns = 3;
  float h_offset = 300;
  float v_offset = 300;
  host::Ref<host::UiRect> buttonTransform;          // its local position is the first button's
  host::Ref<host::UiRect> scrollRect;               // the buttons' parent
  bool h_offset_auto = false;

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;
  void OnPhysicsStep() override { Layout(); }

  void Layout();

 private:
  std::vector<LevelButtonParts> parts_;
};

}  // namespace game
