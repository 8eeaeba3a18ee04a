/*
 * Copies the skin's name at start and compares that copy with the progress record's CurrentSkin to
 * switch the check mark.
 */
#include "game/menus/skin_button.h"

#include "game/data/game_progress_data.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void SkinButton::OnStart() {
  if (DogSkin* skin = dogSkin.get()) SkinName = skin->SkinName;
  else Problem("dogSkin is not set");
  ShowCheckmark();
}

void SkinButton::ShowCheckmark() {
  GameProgressData* progress = GameProgressData::instance.get();
  // Without a progress record the mark keeps the state it had.
  if (host::SceneObject* mark = Checkmark.get(); mark && progress) mark->SetActive(SkinName == progress->CurrentSkin);
}

}  // namespace game
