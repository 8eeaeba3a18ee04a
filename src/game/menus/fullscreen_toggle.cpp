/*
 * Flips the application's full-screen state and mirrors it on a check mark, reading the state back
 * from the application each time.
 */
#include "game/menus/fullscreen_toggle.h"

#include "host/core/host.h"
#include "host/core/scene_object.h"
#include "host/services/application.h"
#include "host/services/settings_store.h"

namespace game {

void FullscreenToggle::Toggle() {
  auto* app = host().Get<host::Application>();
  if (!app) return;
  bool on = !app->fullscreen();
  app->SetFullscreen(on);
  // Without a settings store the switch still works but is not remembered.
  if (auto* settings = host().Get<host::SettingsStore>()) settings->SetInt(kFullscreenKey, on ? 1 : 0);
  ShowState();
}

void FullscreenToggle::ShowState() {
  auto* app = host().Get<host::Application>();
  host::SceneObject* mark = checkMark.get();
  if (!mark || !app) return;
  bool on = app->fullscreen();
  // This runs every frame, so the mark is touched only when its state differs.
  if (mark->activeSelf() != on) mark->SetActive(on);
}

}  // namespace game
