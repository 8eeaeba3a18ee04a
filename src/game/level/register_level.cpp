/*
 * Adds the level's component types, from the level manager to the win screen's stars, to the
 * host's one shared component registry.
 */
#include "game/level/add_bonus_bones.h"
#include "game/level/farmer.h"
#include "game/level/game_manager.h"
#include "game/level/ground_shadow.h"
#include "game/level/pause_button.h"
#include "game/level/pause_screen.h"
#include "game/level/reward.h"
#include "game/level/round_up_clock.h"
#include "game/level/win_jingle.h"
#include "game/level/win_on_enable.h"
#include "game/level/win_stars.h"
#include "game/register.h"
#include "host/content/component_registry.h"

namespace game {

void RegisterLevelTypes() {
  auto& r = host::ComponentRegistry::Instance();
  r.Add<GameManager>();
  // Reward, the base of Bone, is declared with the base macro and is not added itself.
  r.Add<Bone>();
  r.Add<AddBonusBones>();
  r.Add<Farmer>();
  r.Add<GroundShadow>();
  r.Add<PauseButton>();
  r.Add<PauseScreen>();
  r.Add<WinOnEnable>();
  r.Add<WinJingle>();
  r.Add<RoundUpClock>();
  r.Add<WinStars>();
}

}  // namespace game
