// The sound device on SDL_mixer: effects on mixing channels, loops on channels of their own,
// one music track. A pitch other than 1 plays a resampled copy of the sound, made once per
// small step of pitch and kept.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "host/platform/mixer_device.h"
#include "host/core/log.h"

namespace host {

namespace {

constexpr int kChannels = 24;
constexpr float kPitchStep = 0.01f;

int Ms(float seconds) { return static_cast<int>(seconds * 1000 + 0.5f); }
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class MixerDevice : public AudioDevice {
 public:
  MixerDevice(int channels, Uint16 format) : outChannels_(channels), format_(format) {}
  ~MixerDevice() override {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [key, sound] : sounds_) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(const std::string& path, float volume, float pitch) override {
    Mix_Chunk* chunk = Chunk(path, pitch);
    if (!chunk) return;
    int ch = Mix_PlayChannel(-1, chunk, 0);
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
  }

  int StartLoop(const std::string& path, float volume, float fadeIn) override {
    Mix_Chunk* chunk = Chunk(path, 1);
    if (!chunk) return -1;
    int ch = Mix_FadeInChannel(-1, chunk, -1, Ms(fadeIn));
    if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
    return ch;
  }
  void SetLoopVolume(int handle, float volume) override { Mix_Volume(handle, MixVolume(volume)); }
  void StopLoop(int handle, float fadeOut) override {
    if (fadeOut > 0) Mix_FadeOutChannel(handle, Ms(fadeOut));
    else Mix_HaltChannel(handle);
  }

  void PlayMusic(const std::string& path, float volume, float fadeIn) override {
    // A track still fading out would hold up the new one: end it at once.
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
      Log::Error(path + ": cannot be played as music: " + Mix_GetError());
      return;
    }
    Mix_VolumeMusic(MixVolume(volume));
    Mix_FadeInMusic(music_, -1, Ms(fadeIn));
  }
  void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixVolume(volume)); }
  void StopMusic(float fadeOut) override {
    if (fadeOut > 0) Mix_FadeOutMusic(Ms(fadeOut));
    else Mix_HaltMusic();
  }

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<Sint16> samples;  // a resampled copy's own buffer
  };

  Mix_Chunk* Chunk(const std::string& path, float pitch) {
    int step = static_cast<int>(std::lround((pitch - 1) / kPitchStep));
    if (format_ != AUDIO_S16SYS) step = 0;  // resampling is written for 16-bit samples only
    auto key = std::make_pair(path, step);
    if (auto it = sounds_.find(key); it != sounds_.end()) return it->second.chunk;
    Sound s;
    if (step == 0) {
      s.chunk = Mix_LoadWAV(path.c_str());
      if (!s.chunk) Log::Error(path + ": cannot be played: " + Mix_GetError());
    } else if (Mix_Chunk* original = Chunk(path, 1)) {
      s = Resampled(*original, 1 + step * kPitchStep);
    }
    return sounds_.emplace(key, std::move(s)).first->second.chunk;
  }

  Sound Resampled(const Mix_Chunk& original, float pitch) {
    const auto* in = reinterpret_cast<const Sint16*>(original.abuf);
    std::size_t frames = original.alen / (sizeof(Sint16) * outChannels_);
    std::size_t outFrames = static_cast<std::size_t>(static_cast<double>(frames) / pitch);
    Sound s;
    s.samples.resize(outFrames * outChannels_);
    for (std::size_t i = 0; i < outFrames; ++i) {
      double at = static_cast<double>(i) * pitch;
      std::size_t a = static_cast<std::size_t>(at);
      std::size_t b = std::min(a + 1, frames - 1);
      double t = at - static_cast<double>(a);
      for (int c = 0; c < outChannels_; ++c)
        s.samples[i * outChannels_ + c] = static_cast<Sint16>(
            in[a * outChannels_ + c] * (1 - t) + in[b * outChannels_ + c] * t);
    }
    s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                                static_cast<Uint32>(s.samples.size() * sizeof(Sint16)));
    return s;
  }

  int outChannels_;
  Uint16 format_;
  std::map<std::pair<std::string, int>, Sound> sounds_;
  Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenMixerDevice() {
  auto silent = [](const std::string& why) {
    Log::Info("No sound device (" + why + "): the game plays silently");
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silent(SDL_GetError());
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return silent(why);
  }
  Mix_AllocateChannels(kChannels);
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  Log::Info("Sound device open: " + std::to_string(freq) + " Hz, " + std::to_string(channels) + " channels");
  return std::make_unique<MixerDevice>(channels, format);
}

}  // namespace host
