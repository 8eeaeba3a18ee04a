#pragma once
// The sound device on SDL_mixer.
#include <memory>

#include "host/audio/audio_device.h"

namespace host {

// nullptr (one log line) when the machine has no sound device: the game then plays silently.
std::unique_ptr<AudioDevice> OpenMixerDevice();

}  // namespace host
