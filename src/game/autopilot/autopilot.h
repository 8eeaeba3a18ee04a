#pragma once
// The autopilot: a shepherd that plays corral levels through the joystick, with the same
// pointer events a finger makes (down on the joystick's area, drags, up), or with the arrow
// keys. It looks only at
// what a player sees: the dog, the sheep, the corral and its gap, and the fences. In scenes
// without a dog, a corral and a joystick it keeps its hands off the screen. On a level with
// wolves a guard plays instead of the shepherd (wolf_guard.h).
#include <optional>
#include <string>

#include "host/core/host.h"

namespace game {

// How the autopilot steers: a finger on the joystick, the arrow keys (eight ways, each at
// full length, as a player on a keyboard steers), or a new player's thumb on the joystick
// (late, rough and with only the screen to go by: novice_player.h).
enum class AutopilotHands { Finger, Keys, Novice };

// The style named on the command line ("shepherd", "keys", "novice"), or none.
std::optional<AutopilotHands> ParseAutopilotHands(const std::string& name);

// Adds the autopilot to the host's systems; it takes over every corral level from the next
// frame on, also after scene loads.
void InstallAutopilot(host::Host& host, AutopilotHands hands = AutopilotHands::Finger);

}  // namespace game
