#pragma once
// Sound effects, looping ambience and music, by name: "bark" is content/audio/bark.wav (or
// .ogg). Effects play with a volume and a little random pitch; loops and music fade in and out.
// The player's volumes are the stored settings "music_volume" and "effects_volume" (0 to 1,
// 1 when never set); loops count as effects.
//
// Without a device (headless and offscreen runs, tests, a machine with no sound) every call
// still goes through and is written in the journal, so what the game asked to hear can be
// checked; only the device is missing. The system draws its random pitches and choices from
// its own generator, never the game's, so sound never changes how a game plays out.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/core/system.h"

namespace host {

class AudioDevice;
class Host;

struct EffectOptions {
  float volume = 1;
  float pitchJitter = 0.05f;  // the pitch is 1 ± up to this
  // Effects of one group start no closer together than `minGap` seconds (a flock of bleats).
  std::string group;
  float minGap = 0;
};

class AudioSystem : public HostSystem {
 public:
  static constexpr const char* kMusicVolumeKey = "music_volume";
  static constexpr const char* kEffectsVolumeKey = "effects_volume";

  enum class Kind { Effect, Loop, LoopStop, Music, MusicStop };
  struct Played {
    std::string name;
    Kind kind;
    double time;  // unscaled seconds since the start
  };

  explicit AudioSystem(Host& host);
  ~AudioSystem() override;

  // Plays through `device` from now on (window runs only); false when there is none, and the
  // game then plays silently.
  bool UseDevice(std::unique_ptr<AudioDevice> device);
  bool deviceOpen() const { return device_ != nullptr; }

  // False when the effect was held back (its group played too recently) or has no file.
  bool PlayEffect(const std::string& name, const EffectOptions& options = {});
  // A handle for StopLoop; negative when the sound has no file.
  int StartLoop(const std::string& name, float volume, float fadeIn);
  void StopLoop(int handle, float fadeOut);
  void PlayMusic(const std::string& name, float volume, float fadeIn);
  void StopMusic(float fadeOut);

  float musicVolume() const;
  float effectsVolume() const;
  // Stored in the settings and applied to what is playing.
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);

  // What was asked to play, oldest first (the last few hundred).
  const std::vector<Played>& journal() const { return journal_; }
  void ClearJournal() { journal_.clear(); }

  // Presentation-only randomness (which bleat, when): [a, b].
  float RandomRange(float a, float b);

 private:
  // The sound's file, or empty (logged once per name) when content/audio has none.
  const std::string& PathOf(const std::string& name);
  void Note(const std::string& name, Kind kind);
  double Now() const;

  Host& host_;
  std::unique_ptr<AudioDevice> device_;
  std::unordered_map<std::string, std::string> paths_;
  std::unordered_map<std::string, double> groupLast_;
  struct Loop {
    int deviceHandle;
    float volume;
  };
  std::unordered_map<int, Loop> loops_;
  int nextLoop_ = 1;
  float musicTrackVolume_ = 1;
  std::vector<Played> journal_;
  std::minstd_rand random_{20240611u};
};

}  // namespace host
