/*
 * Forwards static sound calls to the AudioSystem of the current host, looked up anew on each call
 * so that no pointer outlives its host. Without a system the results are false, -1 or the low end
 * of the range.
 */
#include "host/audio/audio.h"

#include <algorithm>

#include "host/core/host.h"

namespace host {

AudioSystem* Audio::System() {
  Host* h = Host::Current();
  return h ? h->Get<AudioSystem>() : nullptr;
}

bool Audio::PlayEffect(const std::string& name, const EffectOptions& options) {
  auto* s = System();
  return s && s->PlayEffect(name, options);
}
bool Audio::PlayOneOf(const std::vector<std::string>& names, const EffectOptions& options) {
  if (names.empty()) return false;
  // With three names a draw of 2.7 gives index 2; float rounding can produce 3.0 itself, which the
  // min below brings back to 2.
  auto i = static_cast<std::size_t>(RandomRange(0, static_cast<float>(names.size())));
  return PlayEffect(names[std::min(i, names.size() - 1)], options);
}
int Audio::StartLoop(const std::string& name, float volume, float fadeIn) {
  auto* s = System();
  return s ? s->StartLoop(name, volume, fadeIn) : -1;
}
void Audio::StopLoop(int handle, float fadeOut) {
  if (auto* s = System()) s->StopLoop(handle, fadeOut);
}
void Audio::PlayMusic(const std::string& name, float volume, float fadeIn) {
  if (auto* s = System()) s->PlayMusic(name, volume, fadeIn);
}
void Audio::StopMusic(float fadeOut) {
  if (auto* s = System()) s->StopMusic(fadeOut);
}
float Audio::RandomRange(float a, float b) {
  auto* s = System();
  return s ? s->RandomRange(a, b) : a;
}

}  // namespace host
