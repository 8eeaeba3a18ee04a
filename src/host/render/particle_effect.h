#pragma once
// A simple particle effect: while playing it emits `rate` particles a second (and `burst` at
// once when a cycle begins) for `duration` seconds, again and again when `loop`. Particles fly
// off in a random direction at `startSpeed`, live `lifetime` seconds and fade out. They are
// circles of diameter `startSize`, or the vector art named by `sprite`. With `playOnStart` it
// plays before its first frame and whenever it is enabled again. Simulated in game time
// in every display mode, so replays stay exact; directions come from the game's one random
// generator.
#include <string>
#include <vector>

#include "host/render/renderer.h"

namespace host {

class ParticleEffect : public Renderer {
  HOST_COMPONENT(ParticleEffect)
 public:
  float duration = 5;
  bool loop = true;
  float rate = 10;
  int burst = 0;
  float startSpeed = 5;
  float lifetime = 5;
  float startSize = 1;
  Color color;
  bool playOnStart = true;
  bool worldSpace = false;  // false: particles move with the object
  int maxParticles = 1000;
  std::string sprite;

  void Describe(FieldVisitor& v) override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnFrame() override;
  void Draw(const DrawContext& ctx) override;

  // Starts a new cycle unless already emitting; with children, the effects below it too.
  void Play(bool withChildren = true);
  // Stops emitting; particles already out live on.
  void Stop(bool withChildren = true);
  void Clear();
  bool isPlaying() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

 private:
  struct Particle {
    Vec3 position, velocity;  // position relative to the object unless worldSpace
    float age = 0;
  };
  void Emit(int count);
  void Simulate(float dt);

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0, emitDebt_ = 0;
};

}  // namespace host
