/*
 * Compares this frame's selection and steering with the last frame's and barks on a change from
 * off to on, so a held state gives one bark.
 */
#include "game/actors/dog_voice.h"

#include "game/actors/floating_joystick.h"
#include "game/actors/good_boy.h"
#include "game/level/game_manager.h"
#include "host/audio/audio.h"
#include "host/core/host.h"
#include "host/core/scene.h"

namespace game {

void DogVoice::Bark() {
  host::EffectOptions o;
  o.volume = volume;
  o.pitchJitter = 0.06f;
  host::Audio::PlayOneOf(barks, o);
}

void DogVoice::OnFrame() {
  if (!dog_) dog_ = host().scene().FindFirst<GoodBoy>();
  GoodBoy* dog = dog_.get();
  GameManager* gm = GameManager::instance.get();
  if (!dog || !gm) return;
  double now = host().clock().unscaledTime;
  bool selected = gm->LockPlayer && gm->SelectedObject.get() == &dog->object();
  // Taking the dog also restarts the quiet time, so steering off at once does not bark a second
  // time.
  if (selected && !selected_) {
    Bark();
    quietSince_ = now;
  }
  selected_ = selected;
  FloatingJoystick* joy = dog->joy.get();
  bool steering = selected && joy && joy->Direction().Length() > 0.1f;
  if (steering && !steering_ && now - quietSince_ >= quietSeconds) Bark();
  if (!steering && steering_) quietSince_ = now;
  steering_ = steering;
}

}  // namespace game
