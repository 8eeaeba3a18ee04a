/*
 * Turns sound names into files under the content folder, scales volumes by the player's settings
 * and passes the calls to a replaceable device. A play call resolves its name first and stops
 * there if no file is found; otherwise it is written to a short journal, with or without a device.
 * Loops get handles of this class's own, mapped to the device's. Loop and music volumes are
 * remembered without the player's setting, so that a settings change can be applied to what is
 * already playing.
 */
#include "host/audio/audio_system.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "host/audio/audio_device.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/content/content_root.h"
#include "host/services/settings_store.h"

namespace host {

namespace {

constexpr std::size_t kJournalLength = 512;

// A sound's name is a plain word, so that it can only ever name a file in content/audio.
bool PlainName(const std::string& name) {
  // The unsigned char matters: isalnum is undefined for negative values, which a plain char may
  // hold for non-ASCII bytes.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

float Volume01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

AudioSystem::AudioSystem(Host& host) : host_(host) {}

AudioSystem::~AudioSystem() = default;

bool AudioSystem::UseDevice(std::unique_ptr<AudioDevice> device) {
  device_ = std::move(device);
  return device_ != nullptr;
}

double AudioSystem::Now() const { return host_.clock().unscaledTime; }

void AudioSystem::Note(const std::string& name, Kind kind) {
  // At 512 entries the oldest 256 go in one step, so the front is not shifted on each call.
  if (journal_.size() >= kJournalLength) journal_.erase(journal_.begin(), journal_.begin() + kJournalLength / 2);
  journal_.push_back({name, kind, Now()});
}

// Failures are cached too, as an empty path, so a bad name is logged once and not searched for
// again. A .wav wins over an .ogg of the same name.
const std::string& AudioSystem::PathOf(const std::string& name) {
  auto it = paths_.find(name);
  if (it != paths_.end()) return it->second;
  std::string path;
  if (PlainName(name)) {
    for (const char* ext : {".wav", ".ogg"}) {
      std::string p = ContentPath("audio/" + name + ext);
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) {
        path = p;
        break;
      }
    }
    if (path.empty()) Log::Error("Sound '" + name + "': no file audio/" + name + ".wav or .ogg in the content folder");
  } else {
    Log::Error("Sound '" + name + "': a sound's name is letters, digits, '_' and '-' only");
  }
  return paths_.emplace(name, std::move(path)).first->second;
}

bool AudioSystem::PlayEffect(const std::string& name, const EffectOptions& o) {
  const std::string& path = PathOf(name);
  if (path.empty()) return false;
  // The gap is shared by all sounds of a group and counts from the last one let through: with
  // minGap 0.1, after a play at 5.00 one at 5.06 is refused and one at 5.12 plays.
  if (!o.group.empty() && o.minGap > 0) {
    auto [it, fresh] = groupLast_.try_emplace(o.group, Now());
    if (!fresh) {
      if (Now() - it->second < o.minGap) return false;
      it->second = Now();
    }
  }
  // The clamp keeps the pitch between 0.5 and 1.5; a jitter of 0.1 gives 0.9 to 1.1.
  float jitter = std::clamp(o.pitchJitter, 0.0f, 0.5f);
  float pitch = 1 + RandomRange(-jitter, jitter);
  Note(name, Kind::Effect);
  if (device_) device_->PlayEffect(path, Volume01(o.volume) * effectsVolume(), pitch);
  return true;
}

int AudioSystem::StartLoop(const std::string& name, float volume, float fadeIn) {
  const std::string& path = PathOf(name);
  if (path.empty()) return -1;
  int handle = nextLoop_++;
  // With no device, or one that refuses the loop, deviceHandle stays negative and the caller still
  // gets a valid handle.
  Loop loop{-1, Volume01(volume)};
  if (device_) loop.deviceHandle = device_->StartLoop(path, loop.volume * effectsVolume(), std::max(0.0f, fadeIn));
  loops_[handle] = loop;
  Note(name, Kind::Loop);
  return handle;
}

void AudioSystem::StopLoop(int handle, float fadeOut) {
  auto it = loops_.find(handle);
  if (it == loops_.end()) return;
  if (device_ && it->second.deviceHandle >= 0) device_->StopLoop(it->second.deviceHandle, std::max(0.0f, fadeOut));
  loops_.erase(it);
  Note("", Kind::LoopStop);
}

void AudioSystem::PlayMusic(const std::string& name, float volume, float fadeIn) {
  const std::string& path = PathOf(name);
  if (path.empty()) return;
  musicTrackVolume_ = Volume01(volume);
  Note(name, Kind::Music);
  if (device_) device_->PlayMusic(path, musicTrackVolume_ * musicVolume(), std::max(0.0f, fadeIn));
}

void AudioSystem::StopMusic(float fadeOut) {
  Note("", Kind::MusicStop);
  if (device_) device_->StopMusic(std::max(0.0f, fadeOut));
}

float AudioSystem::musicVolume() const {
  auto* s = host_.Get<SettingsStore>();
  return s ? Volume01(s->GetFloat(kMusicVolumeKey, 1)) : 1.0f;
}

float AudioSystem::effectsVolume() const {
  auto* s = host_.Get<SettingsStore>();
  return s ? Volume01(s->GetFloat(kEffectsVolumeKey, 1)) : 1.0f;
}

void AudioSystem::SetMusicVolume(float volume) {
  // Stored first, because musicVolume() below reads the setting back.
  if (auto* s = host_.Get<SettingsStore>()) s->SetFloat(kMusicVolumeKey, Volume01(volume));
  if (device_) device_->SetMusicVolume(musicTrackVolume_ * musicVolume());
}

void AudioSystem::SetEffectsVolume(float volume) {
  if (auto* s = host_.Get<SettingsStore>()) s->SetFloat(kEffectsVolumeKey, Volume01(volume));
  if (device_)
    for (auto& [handle, loop] : loops_)
      if (loop.deviceHandle >= 0) device_->SetLoopVolume(loop.deviceHandle, loop.volume * effectsVolume());
}

float AudioSystem::RandomRange(float a, float b) {
  // The distribution requires a <= b, so an empty or reversed range gives `a`.
  if (b <= a) return a;
  return std::uniform_real_distribution<float>(a, b)(random_);
}

}  // namespace host
