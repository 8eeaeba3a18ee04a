#pragma once
// What components call to make a sound: the audio system of the running host. Without one
// (a bare host in a test) the calls do nothing.
#include <string>
#include <vector>

#include "host/audio/audio_system.h"

namespace host {

class Audio {
 public:
  static bool PlayEffect(const std::string& name, const EffectOptions& options = {});
  // One of `names`, at random (nothing when the list is empty).
  static bool PlayOneOf(const std::vector<std::string>& names, const EffectOptions& options = {});
  static int StartLoop(const std::string& name, float volume = 1, float fadeIn = 0);
  static void StopLoop(int handle, float fadeOut = 0);
  static void PlayMusic(const std::string& name, float volume = 1, float fadeIn = 0);
  static void StopMusic(float fadeOut = 0);
  static float RandomRange(float a, float b);
  static AudioSystem* System();
};

}  // namespace host
