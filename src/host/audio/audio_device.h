#pragma once
// What the audio system asks of a sound device. Paths are files under the content folder;
// volumes are 0 to 1, already multiplied by the player's music or effects volume.
#include <memory>
#include <string>

namespace host {

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // `pitch` 1 plays the sound as recorded; 1.1 a little higher and shorter.
  virtual void PlayEffect(const std::string& path, float volume, float pitch) = 0;
  // A looping sound faded in over `fadeIn` seconds; the handle is negative when it cannot play.
  virtual int StartLoop(const std::string& path, float volume, float fadeIn) = 0;
  virtual void SetLoopVolume(int handle, float volume) = 0;
  virtual void StopLoop(int handle, float fadeOut) = 0;
  // One music track at a time, looping; a new one replaces the old.
  virtual void PlayMusic(const std::string& path, float volume, float fadeIn) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic(float fadeOut) = 0;
};

// The platform opens the real device (host/platform/mixer_device.h); tests hand in their own.

}  // namespace host
