#pragma once
// A looping sound for as long as its component is enabled on an active object: the field's
// ambience, or with `music` set the scene's music track (under the music volume). It fades in
// when enabled and out when disabled, destroyed or left behind by a scene load.
#include <string>

#include "host/core/component.h"

namespace host {

class SoundLoop : public Component {
  HOST_COMPONENT(SoundLoop)
 public:
  std::string sound;
  bool music = false;
  float volume = 1;
  float fadeIn = 1;
  float fadeOut = 1;

  void Describe(FieldVisitor& v) override {
    v.Field("sound", sound);
    v.Field("music", music);
    v.Field("volume", volume);
    v.Field("fadeIn", fadeIn);
    v.Field("fadeOut", fadeOut);
  }
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnDestroy() override { Stop(); }

 private:
  void Stop();
  int handle_ = -1;
  bool playing_ = false;
};

}  // namespace host
