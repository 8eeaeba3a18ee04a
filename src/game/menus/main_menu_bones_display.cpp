/*
 * Polls the progress record from an endless routine, so code that changes the bones need not
 * notify the counter.
 */
#include "game/menus/main_menu_bones_display.h"

#include <string>

#include "game/data/game_progress_data.h"

namespace game {

host::Routine MainMenuBonesDisplay::UpdateBonesCounter() {
  for (;;) {
    co_await host::Wait(0.3f);
    // Looked up afresh on each pass, so a record that appears later is picked up.
    GameProgressData* progress = GameProgressData::instance.get();
    if (host::Text* text = bones.get(); text && progress) text->SetText(std::to_string(progress->BonesCollected));
  }
}

}  // namespace game
