/*
 * Counts down one wait per sheep and plays a bleat when it runs out, then draws the next wait from
 * the calm or the fleeing range by the body's speed. A sheep without a body counts as calm.
 */
#include "game/actors/sheep_voice.h"

#include <algorithm>

#include "host/audio/audio.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/physics2d/body2d.h"

namespace game {

float SheepVoice::Wait(host::Vec2 range) const { return host::Audio::RandomRange(range.x, range.y); }

void SheepVoice::OnStart() {
  body_ = object().GetComponent<host::Body2D>();
  // Each sheep starts somewhere in its wait, so a new flock does not bleat as one.
  wait_ = host::Audio::RandomRange(0.5f, calmSeconds.y);
}

void SheepVoice::OnFrame() {
  bool fleeing = body_ && body_->velocity().Length() > fleeSpeed;
  // Drawn just once, as flight begins, and never lengthening the wait: with 15 seconds left a draw
  // of 3 makes it 3, with 1 left it stays 1.
  if (fleeing && !fleeing_) wait_ = std::min(wait_, Wait(fleeSeconds));
  fleeing_ = fleeing;
  wait_ -= static_cast<float>(host::Time::deltaTime());
  if (wait_ > 0) return;
  wait_ = Wait(fleeing ? fleeSeconds : calmSeconds);
  host::EffectOptions o;
  o.volume = volume;
  o.pitchJitter = 0.08f;
  o.group = "bleat";
  o.minGap = fleeing ? 0.35f : 0.8f;
  host::Audio::PlayOneOf(bleats, o);
}

}  // namespace game
