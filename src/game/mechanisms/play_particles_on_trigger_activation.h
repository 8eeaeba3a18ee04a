/*
 * One Activate() call, from code or by its described name, starts the whole list without waiting
 * between effects.
 */
#pragma once
// Plays each of `particleEffects`, in order, each with its child effects.
#include <vector>

#include "game/mechanisms/activatable.h"
#include "host/render/particle_effect.h"

namespace game {

class PlayParticlesOnTriggerActivation : public host::Component, public IActivatable {
  HOST_COMPONENT(PlayParticlesOnTriggerActivation)
 public:
  std::vector<host::Ref<host::ParticleEffect>> particleEffects;

  void Describe(host::FieldVisitor& v) override {
    v.Field("particleEffects", particleEffects);
    v.Method("Activate", this, &PlayParticlesOnTriggerActivation::Activate);
  }
  void Activate() override {
    // An empty reference is skipped without a log line, and the effects after it still play.
    // Activating again calls Play on each of them again.
    for (auto& e : particleEffects)
      if (host::ParticleEffect* effect = e.get()) effect->Play(true);
  }
};

}  // namespace game
