/*
 * Lays out a chapter's levels as a grid of buttons that open a preview. OnStart copies the
 * template for each level, paints and wires the copy, then calls Layout, which positions the
 * buttons and shows each level's state. The lists levels, buttons and parts_ share one index and
 * are sized together in OnStart.
 */
#include "game/menus/levels_window.h"

#include "game/menus/color_pallete.h"
#include "game/menus/open_level_preview.h"
#include "host/content/instantiate.h"
#include "host/core/log.h"
#include "host/core/scene.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"
#include "host/ui/image.h"

namespace game {

void LevelsWindow::Describe(host::FieldVisitor& v) {
  v.Field("chapter", chapter, host::Required{});
  v.Field("levels", levels);
  v.Field("LevelButton", LevelButton, host::Required{});
  v.Field("buttons", buttons);
  v.Field("columns", columns);
  v.Field("h_offset", h_offset);
  v.Field("v_offset", v_offset);
  v.Field("buttonTransform", buttonTransform);
  v.Field("scrollRect", scrollRect, host::Required{});
  v.Field("h_offset_auto", h_offset_auto);
}

void LevelsWindow::OnStart() {
  Chapter* ch = chapter.get();
  if (!ch) {
    Problem("chapter is not set");
    return;
  }
  if (!LevelButton.IsSet() || !scrollRect || !buttonTransform) {
    Problem("LevelButton, scrollRect and buttonTransform must all be set");
    return;
  }
  // Layout divides both the width and the index by columns, so it must not be zero.
  if (columns < 1) {
    Problem("columns is " + std::to_string(columns) + ", must be at least 1; using 1");
    columns = 1;
  }
  levels = ch->ChapterLevels;
  buttons.assign(levels.size(), nullptr);
  parts_.assign(levels.size(), {});
  for (std::size_t k = 0; k < levels.size(); ++k) {
    host::SceneObject* copy = host::Instantiate(LevelButton, &scrollRect->transform());
    if (!copy) return;
    ColorPallete::PaintCopy(*copy);
    if (Level* level = levels[k].get()) copy->name = "Level button " + level->currentSceneName;
    buttons[k] = copy;
    parts_[k] = LevelButtonParts::Of(*copy, *this);
    if (!parts_[k].complete()) continue;
    host::Scene* scene = &object().scene();
    host::Ref<Level> level = levels[k];
    // The preview is looked up at click time, so it need not exist while the buttons are made.
    parts_[k].button->onClickCallbacks.Add([scene, level] {
      OpenLevelPreview* preview = scene->FindFirst<OpenLevelPreview>();
      if (preview && level) preview->UpdateInfo(level.get());
    });
  }
  Layout();
}

void LevelsWindow::Layout() {
  if (!scrollRect || !buttonTransform || columns < 1) return;
  if (h_offset_auto) h_offset = scrollRect->width() / static_cast<float>(columns);
  const host::Vec3 origin = buttonTransform->transform().localPosition();
  int c = 0;
  for (std::size_t i = 0; i < buttons.size() && i < levels.size(); ++i) {
    host::SceneObject* button = buttons[i].get();
    Level* level = levels[i].get();
    const LevelButtonParts& parts = parts_[i];
    if (button && level && parts.complete()) {
      parts.button->SetInteractable(level->Available);
      // Integer division comes before the cast: with 3 columns, index 4 gives row 1 while c is 1,
      // so the button sits at origin plus (h_offset, -v_offset).
      const float row = static_cast<float>(static_cast<int>(i) / columns);
      button->transform().SetLocalPosition(origin + host::Vec3{h_offset * static_cast<float>(c), -v_offset * row, 0});
      ShowLevel(parts, *level, !level->IsCutScene && !level->IsSpecial);
      if (level->IsSpecial) {
        // ShowLevel leaves this badge alone, so it is set here; a locked special level shows it at
        // 0.2 opacity.
        parts.images[1]->SetEnabled(true);
        parts.images[1]->color = {1, 1, 1, level->Available ? 1.0f : 0.2f};
      }
    }
    // Advanced for skipped entries too, which keeps c equal to i % columns and leaves a gap in the
    // grid.
    c = c + 1 < columns ? c + 1 : 0;
  }
}

}  // namespace game
