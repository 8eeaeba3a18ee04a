/*
 * Emits, moves, ages and paints one effect's particles. Play and Stop only switch emission, while
 * OnFrame steps the particles by game time either way, so those already out live on after a cycle
 * ends. Draw gathers them into one screen mesh and paints it in a single call. Emit and Draw must
 * agree on what a stored position is relative to.
 */
#include "host/render/particle_effect.h"

#include <cmath>

#include "host/core/random.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/render/camera.h"
#include "host/render/painter.h"
#include "host/render/vector_art.h"

namespace host {

void ParticleEffect::Describe(FieldVisitor& v) {
  Renderer::Describe(v);
  v.Field("duration", duration, Min{0});
  v.Field("loop", loop);
  v.Field("rate", rate, Min{0});
  v.Field("burst", burst, Min{0});
  v.Field("startSpeed", startSpeed);
  v.Field("lifetime", lifetime, Min{0});
  v.Field("startSize", startSize, Min{0});
  v.Field("color", color);
  v.Field("playOnStart", playOnStart);
  v.Field("worldSpace", worldSpace);
  v.Field("maxParticles", maxParticles, Min{0});
  v.Field("sprite", sprite, ArtPath{});
  v.Method("Play", ArgKind::None, [this](const CallArg&) { Play(); });
  v.Method("Stop", ArgKind::None, [this](const CallArg&) { Stop(); });
  v.Method("Clear", this, &ParticleEffect::Clear);
}

// The first play waits for OnStart, so that code that adds the effect can set it up first.
void ParticleEffect::OnEnable() {
  Renderer::OnEnable();
  if (playOnStart && started()) Play(false);
}

void ParticleEffect::OnStart() {
  if (playOnStart) Play(false);
}

void ParticleEffect::OnDisable() {
  Renderer::OnDisable();
  // Left set, this would make Play return early at the next enable, and no new cycle would begin.
  emitting_ = false;
  Clear();
}

void ParticleEffect::Play(bool withChildren) {
  if (withChildren) {
    for (ParticleEffect* p : object().GetComponentsInChildren<ParticleEffect>()) p->Play(false);
    return;
  }
  if (emitting_ || !isActiveAndEnabled()) return;
  emitting_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  Emit(burst);
}

void ParticleEffect::Stop(bool withChildren) {
  if (withChildren) {
    for (ParticleEffect* p : object().GetComponentsInChildren<ParticleEffect>(true)) p->Stop(false);
    return;
  }
  emitting_ = false;
}

void ParticleEffect::Clear() { particles_.clear(); }

void ParticleEffect::Emit(int count) {
  Vec3 origin = worldSpace ? transform().position() : Vec3{};
  // At the limit the rest of the count is dropped, not put off: with 995 out of 1000, a burst of
  // 20 adds 5. Dropped particles draw no random number either.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    float a = Random::Range(0.0f, 360.0f) * kDegToRad;
    particles_.push_back({origin, Vec3{std::cos(a), std::sin(a), 0} * startSpeed, 0});
  }
}

void ParticleEffect::OnFrame() { Simulate(Time::deltaTime()); }

void ParticleEffect::Simulate(float dt) {
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.position += p.velocity * dt;
  }
  // Emission comes after the ageing and this sweep, so new particles start the next step at age 0
  // and unmoved.
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });
  if (!emitting_) return;
  cycleTime_ += dt;
  // The part of this step that lies within the cycle: with duration 5, a step of 0.25 that brings
  // cycleTime_ to 5.1 counts as 0.15.
  float active = std::min(dt, std::max(0.0f, dt - (cycleTime_ - duration)));
  emitDebt_ += rate * active;
  // Whole particles go out and the fraction is carried over: at rate 10 and steps of 0.016 the
  // debt grows by 0.16, so the first comes on the seventh step.
  int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  Emit(n);
  if (cycleTime_ >= duration) {
    // A zero duration ends here after its burst, and fmod never divides by zero. A step spanning
    // several cycles still gives one burst.
    if (loop && duration > 0) {
      cycleTime_ = std::fmod(cycleTime_, duration);
      Emit(burst);
    } else {
      emitting_ = false;
    }
  }
}

void ParticleEffect::Draw(const DrawContext& ctx) {
  if (particles_.empty() || startSize <= 0) return;
  static const Mesh dot = [] {
    Mesh m;
    AddEllipse(m, {}, {0.5f, 0.5f}, Color{});
    return m;
  }();
  const Mesh* mesh = &dot;
  if (!sprite.empty())
    if (const VectorArt* art = LoadVectorArt(sprite)) mesh = &art->mesh;
  Vec3 base = worldSpace ? Vec3{} : transform().position();
  Mesh out;
  for (const Particle& p : particles_) {
    Color c = color;
    // Fades evenly: at age 2 of 5, 60% of the alpha is left. The floor avoids 0/0 for a particle
    // just emitted with lifetime 0.
    c.a *= 1 - p.age / std::max(lifetime, 1e-6f);
    // The axes are the world's x and y, so the object's rotation and scale do not reach the
    // particles. One that is behind the camera is left out alone.
    ctx.AppendPlacedMesh(*mesh, base + p.position, {startSize, 0, 0}, {0, startSize, 0}, c, out);
  }
  ctx.PaintScreenMesh(out);
}

}  // namespace host
