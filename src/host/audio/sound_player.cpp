/*
 * Sends one-shot sounds through Audio without a group, so no gap holds them back.
 */
#include "host/audio/sound_player.h"

#include "host/audio/audio.h"

namespace host {

void SoundPlayer::PlayNamed(const std::string& name) {
  EffectOptions o;
  o.volume = volume;
  o.pitchJitter = pitchJitter;
  Audio::PlayEffect(name, o);
}

}  // namespace host
