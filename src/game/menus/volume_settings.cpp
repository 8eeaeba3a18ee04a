/*
 * Carries volumes between the two sliders and the host's AudioSystem and keeps no copy of its own.
 * Without an audio system each method does nothing.
 */
#include "game/menus/volume_settings.h"

#include "host/audio/audio_system.h"
#include "host/core/host.h"

namespace game {

void VolumeSettings::OnStart() {
  auto* audio = host().Get<host::AudioSystem>();
  if (!audio) return;
  // Set without notifying, so that merely showing the volume is not taken for a change by the
  // player.
  if (host::Slider* s = musicSlider.get()) s->SetValueWithoutNotify(audio->musicVolume());
  if (host::Slider* s = effectsSlider.get()) s->SetValueWithoutNotify(audio->effectsVolume());
}

void VolumeSettings::SetMusicVolume(float volume) {
  if (auto* audio = host().Get<host::AudioSystem>()) audio->SetMusicVolume(volume);
}

void VolumeSettings::SetEffectsVolume(float volume) {
  if (auto* audio = host().Get<host::AudioSystem>()) audio->SetEffectsVolume(volume);
}

}  // namespace game
