/*
 * Adds up frame times while shown and switches its own object off at the limit.
 */
#include "game/menus/popup_window.h"

#include "host/core/scene_object.h"
#include "host/core/time.h"

namespace game {

void PopupWindow::OnFrame() {
  if (hideAfter <= 0) return;
  // Unscaled, so the count runs on while game time is stopped.
  shownFor_ += host::Time::unscaledDeltaTime();
  if (shownFor_ >= hideAfter) Close();
}

void PopupWindow::Close() { object().SetActive(false); }

}  // namespace game
