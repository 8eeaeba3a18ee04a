#pragma once
// The autopilot: a shepherd that plays corral levels through the joystick, with the same
// pointer events a finger makes (down on the joystick's area, drags, up), or with the arrow
// keys. It looks only at
// what a player sees: the dog, the sheep, the corral and its gap, and the fences. In scenes
// without a dog, a corral and a joystick it keeps its hands off the screen. On a level with
// wolves a guard plays instead of the shepherd (wolf_guard.h).
#include "host/core/host.h"

namespace game {

// How the autopilot steers: a finger on the joystick, or the arrow keys (eight ways, each
// at full length, as a player on a keyboard steers).
enum class AutopilotHands { Finger, Keys };

// Adds the autopilot to the host's systems; it takes over every corral level from the next
// frame on, also after scene loads. With `campaign` it also presses on between levels (the
// menus, win screens, narration and story scenes: menu_hand.h), to play the whole story.
class AutopilotSystem;
AutopilotSystem* InstallAutopilot(host::Host& host, AutopilotHands hands = AutopilotHands::Finger,
                                  bool campaign = false);

}  // namespace game
