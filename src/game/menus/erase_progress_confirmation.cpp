#include "game/menus/erase_progress_confirmation.h"

#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/scene_object.h"

namespace game {

void EraseProgressConfirmation::ShowWindow(bool show) {
  if (host::SceneObject* window = confirmWindow.get()) window->SetActive(show);
  else Problem("confirmWindow is not set");
}

void EraseProgressConfirmation::Confirm() {
  ShowWindow(false);
  RemoveGameProgress* remover = eraser.get();
  if (!remover) {
    Problem("eraser is not set; nothing was erased");
    return;
  }
  // The eraser works each time it becomes enabled and disables itself afterwards.
  remover->SetEnabled(false);
  remover->SetEnabled(true);
  host().LoadScene("MainMenu");
}

}  // namespace game
