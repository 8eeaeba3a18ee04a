/*
 * Scales the object evenly in x and y, from the stored setting on enabling and from the passed
 * value afterwards.
 */
#include "game/menus/joystick_size_preview.h"

#include "game/menus/main_menu_functional.h"
#include "host/core/host.h"
#include "host/core/transform.h"
#include "host/services/settings_store.h"

namespace game {

void JoystickSizePreview::OnEnable() {
  float size = 0;
  // With no store or no stored value, the scale is 0.
  if (auto* settings = host().Get<host::SettingsStore>()) size = settings->GetFloat(MainMenuFunctional::PrefNameJoystickSize, 0.0f);
  UpdateSize(size);
}

void JoystickSizePreview::UpdateSize(float value) { transform().SetLocalScale({value, value, 0}); }

}  // namespace game
