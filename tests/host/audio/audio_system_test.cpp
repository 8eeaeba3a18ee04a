// The audio system without a device, as every headless run and test has it: sounds are found
// by name in content/audio and journaled, loops and music follow their components, volumes
// are stored settings, and nothing draws from the game's random generator.
#include "host/audio/audio_system.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "host/audio/audio.h"
#include "host/audio/sound_loop.h"
#include "host/audio/sound_player.h"
#include "host/core/host.h"
#include "host/core/log.h"
#include "host/core/random.h"
#include "host/core/scene.h"
#include "host/platform/mixer_device.h"
#include "host/content/content_root.h"
#include "host/services/settings_store.h"
#include "host/services/test_folder.h"

namespace host {
namespace {

using Kind = AudioSystem::Kind;

// A host with a silent audio system, the shipped sounds and settings in a temporary folder. Member
// order matters: settings needs temp's folder when it is built, and host, declared after both, is
// destroyed before the settings it points to. The audio pointer is only borrowed, as the host owns
// the system.
struct AudioWorld {
  AudioWorld() : savedRoot(ContentRoot()), settings(temp.root()) {
    SetContentRoot(FLOCKWORK_CONTENT_DIR);
    host.Provide<SettingsStore>(&settings);
    audio = host.AddSystem(std::make_unique<AudioSystem>(host));
    // Tests count log lines exactly, so whatever the setup logged is dropped here.
    Log::Clear();
  }
  ~AudioWorld() { SetContentRoot(savedRoot); }
  // Turns the journal into name and kind pairs that compare in one go. It leaves the journal as it
  // is, so each call gives everything since the start.
  std::vector<std::pair<std::string, Kind>> Heard() const {
    std::vector<std::pair<std::string, Kind>> v;
    for (auto& p : audio->journal()) v.emplace_back(p.name, p.kind);
    return v;
  }
  std::string savedRoot;
  test::TempFolder temp;
  SettingsStore settings;
  Host host;
  AudioSystem* audio = nullptr;
};

TEST(Audio, SoundsAreFoundByNameAndABadNameIsRefusedWithOneLine) {
  AudioWorld w;
  EXPECT_FALSE(w.audio->deviceOpen());
  EXPECT_TRUE(Audio::PlayEffect("bark_1"));
  EXPECT_FALSE(Audio::PlayEffect("no_such_sound"));
  EXPECT_FALSE(Audio::PlayEffect("no_such_sound"));
  // A path is turned down by the rule for names, with a message of its own, and not reported as a
  // missing file.
  EXPECT_FALSE(Audio::PlayEffect("../scenes/Level1"));
  EXPECT_EQ(w.Heard(), (std::vector<std::pair<std::string, Kind>>{{"bark_1", Kind::Effect}}));
  // Three refusals give two lines, because the second request for the same missing sound is not
  // logged again.
  ASSERT_EQ(Log::Lines().size(), 2u);
  EXPECT_TRUE(Log::Contains("Sound 'no_such_sound': no file audio/no_such_sound.wav or .ogg"));
  EXPECT_TRUE(Log::Contains("Sound '../scenes/Level1': a sound's name is letters, digits"));
}

TEST(Audio, AMachineWithoutASoundDevicePlaysSilentlyWithOneLine) {
  AudioWorld w;
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The device is opened while the variable still names a driver SDL does not have, so opening
  // fails. The variable is removed right after, as it would otherwise hold for the rest of the
  // process.
  EXPECT_FALSE(w.audio->UseDevice(OpenMixerDevice()));
  ::unsetenv("SDL_AUDIODRIVER");
  ASSERT_EQ(Log::Lines().size(), 1u);
  EXPECT_TRUE(Log::Contains("No sound device ("));
  EXPECT_TRUE(Log::Contains("): the game plays silently"));
  EXPECT_TRUE(Audio::PlayEffect("bark_1"));  // the game goes on
}

TEST(Audio, AGroupHoldsBackEffectsThatComeTooCloseTogether) {
  AudioWorld w;
  EffectOptions o;
  o.group = "bleat";
  o.minGap = 0.5f;
  EXPECT_TRUE(Audio::PlayEffect("bleat_1", o));
  // The gap belongs to the group and not to the sound: bleat_2 has not played yet but is held back
  // by bleat_1.
  EXPECT_FALSE(Audio::PlayEffect("bleat_2", o));
  EXPECT_TRUE(Audio::PlayEffect("bark_1"));  // other sounds are not held back
  // 30 frames of 1/60 s add up to the 0.5 s gap with no frame to spare.
  for (int i = 0; i < 30; ++i) w.host.Frame(1.0f / 60);
  EXPECT_TRUE(Audio::PlayEffect("bleat_3", o));
}

TEST(Audio, LoopsAndMusicFollowTheirComponents) {
  AudioWorld w;
  // The object is built outside the scene and brought in once the fields are set, so the loops
  // start with their sounds already chosen.
  auto* o = w.host.scene().CreateObject("Sounds", nullptr, false);
  auto* ambience = o->AddComponent<SoundLoop>();
  ambience->sound = "field_ambience";
  auto* music = o->AddComponent<SoundLoop>();
  music->sound = "menu_tune";
  music->music = true;
  auto* player = o->AddComponent<SoundPlayer>();
  player->sound = "click";
  w.host.scene().BringIn(*o);
  w.host.Frame(1.0f / 60);
  player->Play();
  // Switching the object off stops the loop and the music, and switching it on starts both again.
  // The click does not come back, since a SoundPlayer here sounds only when Play is called.
  o->SetActive(false);
  o->SetActive(true);
  w.host.scene().Destroy(*o);
  w.host.Frame(1.0f / 60);
  // Stops are journaled with an empty name, so the kind alone tells a loop's stop from the
  // music's.
  EXPECT_EQ(w.Heard(), (std::vector<std::pair<std::string, Kind>>{{"field_ambience", Kind::Loop},
                                                                  {"menu_tune", Kind::Music},
                                                                  {"click", Kind::Effect},
                                                                  {"", Kind::LoopStop},
                                                                  {"", Kind::MusicStop},
                                                                  {"field_ambience", Kind::Loop},
                                                                  {"menu_tune", Kind::Music},
                                                                  {"", Kind::LoopStop},
                                                                  {"", Kind::MusicStop}}));
}

TEST(Audio, VolumesAreStoredSettingsHeldBetweenZeroAndOne) {
  AudioWorld w;
  EXPECT_EQ(w.audio->musicVolume(), 1.0f);  // never set: full
  w.audio->SetMusicVolume(0.25f);
  w.audio->SetEffectsVolume(3);
  EXPECT_EQ(w.settings.GetFloat("music_volume"), 0.25f);
  EXPECT_EQ(w.settings.GetFloat("effects_volume"), 1.0f);
  // This value goes into the store without passing SetEffectsVolume, so the limit has to be
  // applied on reading too: -2 reads as 0.
  w.settings.SetFloat("effects_volume", -2);  // edited by hand
  EXPECT_EQ(w.audio->effectsVolume(), 0.0f);
}

TEST(Audio, SoundNeverTouchesTheGamesRandomNumbers) {
  AudioWorld w;
  // The same seed gives the same first number, so if any call below drew from Random, the last
  // line would get a later number of the sequence.
  Random::Seed(9);
  float first = Random::Value();
  Random::Seed(9);
  for (int i = 0; i < 5; ++i) Audio::PlayEffect("bleat_1");
  // Audio has its own RandomRange, and a draw from it must leave the game's sequence where it was.
  Audio::RandomRange(0, 1);
  EXPECT_EQ(Random::Value(), first);
}

}  // namespace
}  // namespace host
