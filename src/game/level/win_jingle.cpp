/*
 * Hooks a sound onto the manager's win list for as long as this component lives.
 */
#include "game/level/win_jingle.h"

#include "game/level/game_manager.h"
#include "host/audio/audio.h"

namespace game {

void WinJingle::OnStart() {
  manager_ = GameManager::instance.get();
  if (GameManager* gm = manager_.get())
    subscription_ = gm->OnWin.Add([this] {
      host::EffectOptions o;
      o.volume = volume;
      o.pitchJitter = 0;
      host::Audio::PlayEffect(sound, o);
    });
}

void WinJingle::OnDestroy() {
  // The callback captures `this`, so it must not outlast the component.
  if (GameManager* gm = manager_.get()) gm->OnWin.Remove(subscription_);
}

}  // namespace game
