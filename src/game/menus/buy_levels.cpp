/*
 * Fills the shop's strip with level buttons and sells the selected level. OnStart copies the
 * template for each level and wires its click to SetSelectedLevel, which refreshes the detail view
 * through UpdateView. UpdateView also runs AlignStrip, which places the buttons and redraws their
 * badges, so a purchase in BuyLevel shows up in both places. BonusLevels, buttons and parts_ share
 * one index, and OnStart sizes them together before it calls the other methods.
 */
#include "game/menus/buy_levels.h"

#include "game/data/game_progress_data.h"
#include "game/data/level_title.h"
#include "game/menus/color_pallete.h"
#include "game/menus/show_object.h"
#include "game/progress/load_game.h"
#include "host/content/instantiate.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"
#include "host/ui/button.h"

namespace game {

void BuyLevels::Describe(host::FieldVisitor& v) {
  v.Field("BonusChapter", BonusChapter, host::Required{});
  v.Field("BonusLevels", BonusLevels);
  v.Field("viewLevelBgImage", viewLevelBgImage);
  v.Field("viewLevelFgImage", viewLevelFgImage);
  v.Field("LevelNameText", LevelNameText);
  v.Field("PriceText", PriceText);
  v.Field("UnlockedText", UnlockedText);
  v.Field("PriceTitle", PriceTitle);
  v.Field("LevelAlreadyAvailableMessage", LevelAlreadyAvailableMessage);
  v.Field("LevelUnlockedMessage", LevelUnlockedMessage);
  v.Field("NotEnoughBonesMessage", NotEnoughBonesMessage);
  v.Field("LevelButton", LevelButton, host::Required{});
  v.Field("scrollRect", scrollRect);
  v.Field("StartPoint", StartPoint);
  v.Field("columns", columns);
  v.Field("h_offset", h_offset);
  v.Field("h_offset_auto", h_offset_auto);
  v.Field("selectedLevel", selectedLevel);
  v.Field("buttons", buttons);
  v.Method("BuyLevel", this, &BuyLevels::BuyLevel);
}

void BuyLevels::OnStart() {
  Chapter* chapter = BonusChapter.get();
  if (!chapter || chapter->ChapterLevels.empty()) {
    Problem("BonusChapter is not set or holds no level");
    return;
  }
  if (!LevelButton.IsSet() || !scrollRect || !StartPoint) {
    Problem("LevelButton, scrollRect and StartPoint must all be set");
    return;
  }
  BonusLevels = chapter->ChapterLevels;
  buttons.assign(BonusLevels.size(), nullptr);
  parts_.assign(BonusLevels.size(), {});
  for (std::size_t k = 0; k < BonusLevels.size(); ++k) {
    host::SceneObject* copy = host::Instantiate(LevelButton, &scrollRect->transform());
    // A failed copy ends the setup: the remaining slots stay null, and neither the layout nor the
    // first selection below takes place.
    if (!copy) return;
    ColorPallete::PaintCopy(*copy);
    if (Level* level = BonusLevels[k].get()) copy->name = "Shop button " + level->currentSceneName;
    buttons[k] = copy;
    parts_[k] = LevelButtonParts::Of(*copy, *this);
    // An incomplete copy stays in buttons but gets no click handler, and AlignStrip passes it
    // over.
    if (!parts_[k].complete()) continue;
    host::Ref<Level> level = BonusLevels[k];
    parts_[k].button->onClickCallbacks.Add([this, level] { SetSelectedLevel(level.get()); });
  }
  AlignStrip();
  // A null first level leaves the detail view as it was, because UpdateView returns early.
  SetSelectedLevel(BonusLevels.front().get());
}

void BuyLevels::SetSelectedLevel(Level* level) {
  selectedLevel = level;
  UpdateView();
}

void BuyLevels::UpdateView() {
  Level* level = selectedLevel.get();
  if (!level) return;
  for (const host::Ref<host::Image>& image : {viewLevelBgImage, viewLevelFgImage})
    if (host::Image* i = image.get()) i->SetSprite(level->img_texture_preview);
  if (host::Text* t = LevelNameText.get()) t->SetText(LevelLongTitle(host(), *level));
  if (host::Text* t = PriceText.get()) t->SetText(std::to_string(level->price));
  ShowObject(UnlockedText, level->Available);
  ShowObject(PriceTitle, !level->Available);
  AlignStrip();
}

void BuyLevels::AlignStrip() {
  if (!scrollRect || !StartPoint) return;
  // A strip 900 wide with 3 columns gives a step of 300; the columns test prevents a division by
  // zero.
  if (h_offset_auto && columns >= 1) h_offset = scrollRect->width() / static_cast<float>(columns);
  const host::Vec3 origin = StartPoint->transform().localPosition();
  for (std::size_t i = 0; i < buttons.size() && i < BonusLevels.size(); ++i) {
    host::SceneObject* button = buttons[i].get();
    Level* level = BonusLevels[i].get();
    if (!button || !level || !parts_[i].complete()) continue;
    button->transform().SetLocalPosition(origin + host::Vec3{h_offset * static_cast<float>(i), 0, 0});
    ShowLevel(parts_[i], *level, true);
  }
  // Widened once, against the designed size: later passes leave the width alone.
  if (BonusLevels.size() >= 5 && !designedSize_) {
    std::vector<host::UiRect*> rects = object().GetComponentsInChildren<host::UiRect>();
    // The strip is taken to be the second rect found. With fewer than two, designedSize_ stays
    // unset and the next pass tries again.
    if (rects.size() < 2) return;
    host::UiRect* strip = rects[1];
    designedSize_ = strip->sizeDelta;
    // Six levels at a step of 300 add 300 * 2 + 50 = 650.
    strip->sizeDelta.x += h_offset * static_cast<float>(BonusLevels.size() - 4) + 50;
  }
}

void BuyLevels::BuyLevel() {
  Level* level = selectedLevel.get();
  if (!level) return;
  if (level->Available) {
    ShowObject(LevelAlreadyAvailableMessage, true);
    return;
  }
  GameProgressData* progress = GameProgressData::instance.get();
  if (!progress) {
    Problem("no progress record to pay from");
    return;
  }
  // Exact money is enough: 50 bones buy a level priced 50 and leave 0.
  if (progress->BonesCollected < level->price) {
    ShowObject(NotEnoughBonesMessage, true);
    return;
  }
  level->Available = true;
  progress->BonesCollected -= level->price;
  ShowObject(LevelUnlockedMessage, true);
  // Saving follows both changes, so it runs with the level opened and the bones already spent.
  LoadGame::SaveGameProgress();
  UpdateView();
}

}  // namespace game
