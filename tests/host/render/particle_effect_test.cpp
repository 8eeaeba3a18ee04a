/*
 * Steps a particle effect through frames of a tenth of a second and counts its particles, from the
 * burst through steady emission to the last one dying, then again with an early stop.
 */
#include "host/render/particle_effect.h"

#include <gtest/gtest.h>

#include "host/core/host.h"
#include "host/core/random.h"
#include "host/core/scene_object.h"
#include "host/setup/install_presentation.h"

namespace host {
namespace {

TEST(ParticleEffect, EmitsForItsDurationThenParticlesLiveOut) {
  Random::Seed(3);
  Host host;
  auto p = InstallPresentation(host, DisplayOptions::Headless());
  SceneObject* o = host.scene().CreateObject("Sparks");
  auto* fx = o->AddComponent<ParticleEffect>();
  fx->playOnStart = false;
  fx->burst = 5;
  fx->rate = 10;
  fx->duration = 1;
  fx->loop = false;
  fx->lifetime = 0.5f;
  auto* child = host.scene().CreateObject("Smoke", o)->AddComponent<ParticleEffect>();
  child->playOnStart = false;
  child->burst = 2;

  fx->Play();
  EXPECT_EQ(fx->particleCount(), 5);
  EXPECT_EQ(child->particleCount(), 2) << "Play reaches the effects below it";
  fx->Play(false);
  EXPECT_EQ(fx->particleCount(), 5) << "no new burst while emitting";

  // 0.4 s at 10 a second adds four, and the burst is still younger than its 0.5 s lifetime.
  for (int i = 0; i < 4; ++i) host.Frame(0.1f);
  EXPECT_EQ(fx->particleCount(), 9);  // the burst and four from the rate
  // Now at 1.1 s, one frame past the duration: the burst is gone, but particles emitted in the
  // last half second remain.
  for (int i = 0; i < 7; ++i) host.Frame(0.1f);
  EXPECT_FALSE(fx->isPlaying());
  int left = fx->particleCount();
  EXPECT_GT(left, 0);
  // 0.6 s outlasts the 0.5 s lifetime of even the newest particle.
  for (int i = 0; i < 6; ++i) host.Frame(0.1f);
  EXPECT_EQ(fx->particleCount(), 0);

  fx->Play(false);
  fx->Stop();
  for (int i = 0; i < 3; ++i) host.Frame(0.1f);
  EXPECT_EQ(fx->particleCount(), 5) << "stopped: the burst lives on, nothing new comes";
  for (int i = 0; i < 3; ++i) host.Frame(0.1f);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_FALSE(child->isPlaying());
}

}  // namespace
}  // namespace host
