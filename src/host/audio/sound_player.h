#pragma once
// Plays one-shot sounds for designer-wired calls (a button, an animation event, a signal):
// `Play` plays `sound`, `PlayNamed` any sound by name, both at this component's volume and
// with its pitch jitter.
#include <string>

#include "host/core/component.h"

namespace host {

class SoundPlayer : public Component {
  HOST_COMPONENT(SoundPlayer)
 public:
  std::string sound;
  float volume = 1;
  float pitchJitter = 0.05f;

  void Describe(FieldVisitor& v) override {
    v.Field("sound", sound);
    v.Field("volume", volume);
    v.Field("pitchJitter", pitchJitter);
    v.Method("Play", this, &SoundPlayer::Play);
    v.Method("PlayNamed", this, &SoundPlayer::PlayNamed);
  }
  void Play() { PlayNamed(sound); }
  void PlayNamed(const std::string& name);
};

}  // namespace host
