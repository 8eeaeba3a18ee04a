/*
 * Starts a loop or music track once per enabling; playing_ makes a disable followed by a destroy
 * stop it only once.
 */
#include "host/audio/sound_loop.h"

#include "host/audio/audio.h"

namespace host {

void SoundLoop::OnEnable() {
  if (playing_ || sound.empty()) return;
  playing_ = true;
  if (music) Audio::PlayMusic(sound, volume, fadeIn);
  else handle_ = Audio::StartLoop(sound, volume, fadeIn);
}

void SoundLoop::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (music) Audio::StopMusic(fadeOut);
  else Audio::StopLoop(handle_, fadeOut);
  handle_ = -1;
}

}  // namespace host
