/*
 * Each frame's scale is worked out from the resting scale that OnStart keeps, not from the current
 * one, so bob and pulse do not add up over time. OnFrame first takes the trigger, then reads the
 * speed, then counts the moment down; walking can thus cut short a moment with a picture in the
 * very frame it began. The picture kept at the start is what comes back afterwards.
 */
#include "game/actors/animated_look.h"

#include <cmath>

#include "host/anim/animator.h"
#include "host/core/scene_object.h"
#include "host/core/time.h"
#include "host/render/sprite_renderer.h"

namespace game {

void AnimatedLook::Describe(host::FieldVisitor& v) {
  v.Field("velocityParameter", velocityParameter);
  v.Field("walkSpeed", walkSpeed);
  v.Field("bobAmount", bobAmount);
  v.Field("bobRate", bobRate);
  v.Field("momentTrigger", momentTrigger);
  v.Field("momentSprite", momentSprite, host::ArtPath{});
  v.Field("momentSeconds", momentSeconds);
  v.Field("momentPulse", momentPulse);
}

host::Animator* AnimatedLook::Controller() const {
  if (!controller_) controller_ = object().GetComponentInParent<host::Animator>();
  return controller_.get();
}

void AnimatedLook::OnStart() {
  baseScale_ = transform().localScale();
  sprite_ = object().GetComponent<host::SpriteRenderer>();
  if (host::SpriteRenderer* sprite = sprite_.get()) baseSprite_ = sprite->sprite;
}

void AnimatedLook::OnFrame() {
  host::Animator* anim = Controller();
  if (!anim) return;
  float dt = host::Time::deltaTime();
  if (!sprite_) sprite_ = object().GetComponent<host::SpriteRenderer>();
  host::SpriteRenderer* sprite = sprite_.get();
  if (!momentTrigger.empty() && anim->ConsumeTrigger(momentTrigger)) {
    momentLeft_ = momentSeconds;
    if (sprite && !momentSprite.empty()) {
      sprite->SetSprite(momentSprite);
      momentShown_ = true;
    }
  }
  float speed = anim->GetFloat(velocityParameter);
  float squash = 0;
  if (speed > walkSpeed) {
    // At bobRate 9, speed 2 bobs 18 times a second and speeds from 3 up stay at 27. Summing the
    // phase keeps the sine from jumping when the speed changes.
    phase_ += dt * bobRate * std::min(speed, 3.0f) * 6.2831853f;
    squash = std::sin(phase_) * bobAmount;
    // Walking ends a grazing moment.
    if (momentLeft_ > 0 && !momentSprite.empty()) momentLeft_ = 0;
  }
  float pulse = 0;
  if (momentLeft_ > 0) {
    momentLeft_ -= dt;
    // momentLeft_ can drop below 0 in this step, hence the floor. A momentPulse of 0.2 gives 0.1
    // at half time.
    pulse = momentPulse * std::max(0.0f, momentLeft_ / momentSeconds);
  }
  // The moment is over (run out, or walked off): the usual picture comes back.
  if (momentLeft_ <= 0 && momentShown_) {
    if (sprite) sprite->SetSprite(baseSprite_);
    momentShown_ = false;
  }
  host::Vec3 scale{baseScale_.x * (1 + squash + pulse), baseScale_.y * (1 - squash + pulse), baseScale_.z};
  if (!(scale == transform().localScale())) transform().SetLocalScale(scale);
}

}  // namespace game
