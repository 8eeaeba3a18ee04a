#pragma once
// The settings panel's music and effects volume sliders: they show the stored volumes and
// store (and apply at once) what the player sets.
#include "host/core/component.h"
#include "host/ui/slider.h"

namespace game {

class VolumeSettings : public host::Component {
  HOST_COMPONENT(VolumeSettings)
 public:
  host::Ref<host::Slider> musicSlider;
  host::Ref<host::Slider> effectsSlider;

  void Describe(host::FieldVisitor& v) override {
    v.Field("musicSlider", musicSlider, host::Required{});
    v.Field("effectsSlider", effectsSlider, host::Required{});
    v.Method("SetMusicVolume", this, &VolumeSettings::SetMusicVolume);
    v.Method("SetEffectsVolume", this, &VolumeSettings::SetEffectsVolume);
  }
  void OnStart() override;
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
};

}  // namespace game
