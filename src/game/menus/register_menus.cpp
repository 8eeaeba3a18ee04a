/*
 * Adds the menu's component types to the host's one shared component registry. RegisterMenuTypes
 * does nothing but these Add calls, one per type, and each type added has its own header among the
 * includes above. A new menu component therefore needs two entries here, its include and its Add.
 * Plain helpers such as ShowObject are no components and are not listed.
 */
#include "game/menus/attract_mode.h"
#include "game/menus/buy_levels.h"
#include "game/menus/buy_skins.h"
#include "game/menus/color_pallete.h"
#include "game/menus/erase_progress_confirmation.h"
#include "game/menus/fullscreen_toggle.h"
#include "game/menus/joystick_size_preview.h"
#include "game/menus/levels_window.h"
#include "game/menus/main_menu_animations.h"
#include "game/menus/main_menu_bones_display.h"
#include "game/menus/main_menu_functional.h"
#include "game/menus/open_external_links.h"
#include "game/menus/open_level_preview.h"
#include "game/menus/popup_window.h"
#include "game/menus/privacy_policy.h"
#include "game/menus/show_ads_for_bones.h"
#include "game/menus/skin_button.h"
#include "game/menus/skin_selector.h"
#include "game/menus/volume_settings.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterMenuTypes() {
  auto& registry = host::ComponentRegistry::Instance();
  registry.Add<MainMenuFunctional>();
  registry.Add<AttractMode>();
  registry.Add<MainMenuAnimations>();
  registry.Add<MainMenuBonesDisplay>();
  registry.Add<JoystickSizePreview>();
  registry.Add<PrivacyPolicy>();
  registry.Add<OpenExternalLinks>();
  registry.Add<ColorPallete>();
  registry.Add<VolumeSettings>();
  registry.Add<FullscreenToggle>();
  registry.Add<EraseProgressConfirmation>();
  registry.Add<PopupWindow>();
  registry.Add<SkinSelector>();
  registry.Add<SkinButton>();
  registry.Add<ShowAdsForBones>();
  registry.Add<OpenLevelPreview>();
  registry.Add<LevelsWindow>();
  registry.Add<BuySkins>();
  registry.Add<BuyLevels>();
}

}  // namespace game
