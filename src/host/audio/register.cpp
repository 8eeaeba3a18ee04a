/*
 * Adds the sound components, SoundPlayer and SoundLoop, to the registry it is handed.
 */
#include "host/audio/register.h"

#include "host/audio/sound_loop.h"
#include "host/audio/sound_player.h"
#include "host/content/component_registry.h"

namespace host {

void RegisterAudioComponents(ComponentRegistry& r) {
  r.Add<SoundPlayer>();
  r.Add<SoundLoop>();
}

}  // namespace host
