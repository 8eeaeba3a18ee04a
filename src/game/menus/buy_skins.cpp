/*
 * Keeps one selected skin and redraws the panel from it. OnStart selects the worn skin unless one
 * is already set; SelectSkin looks a name up in the progress record, and UnlockSkin pays if
 * needed, equips and saves. Both finish in Refresh, which reads the skin's `available` flag.
 */
#include "game/menus/buy_skins.h"

#include "game/data/game_progress_data.h"
#include "game/menus/show_object.h"
#include "game/progress/load_game.h"
#include "host/core/scene_object.h"

namespace game {

void BuySkins::Describe(host::FieldVisitor& v) {
  v.Field("EquipText", EquipText);
  v.Field("BuyText", BuyText);
  v.Field("LockedIcon", LockedIcon);
  v.Field("PriceObject", PriceObject);
  v.Field("PriceText", PriceText);
  v.Field("SelectedDogSkin", SelectedDogSkin);
  v.Field("NotEnoughBones", NotEnoughBones);
  v.Method("SelectSkin", this, &BuySkins::SelectSkin);
  v.Method("UnlockSkin", this, &BuySkins::UnlockSkin);
}

void BuySkins::OnStart() {
  if (!SelectedDogSkin)
    if (GameProgressData* progress = GameProgressData::instance.get()) SelectSkin(progress->CurrentSkin);
}

// An unknown name keeps the previous selection. The loop runs to the end, so if two skins share a
// name the last one wins.
void BuySkins::SelectSkin(const std::string& skin_name) {
  if (GameProgressData* progress = GameProgressData::instance.get())
    for (const host::Ref<DogSkin>& skin : progress->DogSkins)
      if (skin && skin->SkinName == skin_name) SelectedDogSkin = skin;
  Refresh();
}

void BuySkins::Refresh() {
  DogSkin* skin = SelectedDogSkin.get();
  if (!skin) return;
  ShowObject(LockedIcon, !skin->available);
  ShowObject(PriceObject, !skin->available);
  // The price is written only for a locked skin, as its object is hidden for an owned one.
  if (!skin->available)
    if (host::Text* t = PriceText.get()) t->SetText(std::to_string(skin->price));
  ShowObject(EquipText, skin->available);
  ShowObject(BuyText, !skin->available);
}

void BuySkins::UnlockSkin() {
  // Before any selection the panel has nothing to act on.
  DogSkin* skin = SelectedDogSkin.get();
  GameProgressData* progress = GameProgressData::instance.get();
  if (!skin || !progress) return;
  // An owned skin skips the payment and goes straight to being equipped; a bought one takes both
  // steps in the same call.
  if (!skin->available) {
    if (progress->BonesCollected < skin->price) {
      ShowObject(NotEnoughBones, true);
      return;
    }
    skin->available = true;
    progress->BonesCollected -= skin->price;
  }
  progress->CurrentSkin = skin->SkinName;
  LoadGame::SaveGameProgress();
  Refresh();
}

}  // namespace game
