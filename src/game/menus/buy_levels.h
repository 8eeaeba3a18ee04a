#pragma once
// The shop's strip of bonus levels: one button per level of the bonus chapter in a single
// row, a detail view of the selected level (title, picture, price, whether it is owned) and
// the buy button, which spends bones to make the level available and saves.
#include <optional>
#include <vector>

#include "game/data/chapter.h"
#include "game/menus/level_button.h"
#include "host/core/component.h"
#include "host/core/template_ref.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "host/ui/ui_rect.h"

namespace game {

class BuyLevels : public host::Component {
  HOST_COMPONENT(BuyLevels)
 public:
  host::Ref<Chapter> BonusChapter;
  std::vector<host::Ref<Level>> BonusLevels;  // run-time
  host::Ref<host::Image> viewLevelBgImage, viewLevelFgImage;  // optional
  host::Ref<host::Text> LevelNameText;
  host::Ref<host::Text> PriceText;
  host::Ref<host::SceneObject> UnlockedText;
  host::Ref<host::SceneObject> PriceTitle;
  host::Ref<host::SceneObject> LevelAlreadyAvailableMessage, LevelUnlockedMessage, NotEnoughBonesMessage;
  host::TemplateRef LevelButton;
  host::Ref<host::UiRect> scrollRect;
  host::Ref<host::SceneObject> StartPoint;  // its local position is the first button's
  int columns = 3;
  float h_offset = 300;
  bool h_offset_auto = false;
  host::Ref<Level> selectedLevel;  // run-time
  std::vector<host::Ref<host::SceneObject>> buttons;  // run-time

  void Describe(host::FieldVisitor& v) override;
  void OnStart() override;

  Level* SelectedLevel() const { return selectedLevel.get(); }
  void SetSelectedLevel(Level* level);
  void BuyLevel();

  void UpdateView();
  void AlignStrip();

 private:
  std::vector<LevelButtonParts> parts_;
  std::optional<host::Vec2> designedSize_;  // the strip's sizeDelta before it was widened
};

}  // namespace game
