/*
 * Remembers a count per corral and compares it each frame with the corral's present one; a
 * difference plays one sound and becomes the new remembered count.
 */
#include "game/missions/corral_voice.h"

#include "game/missions/sheeps_inside_corral.h"
#include "host/audio/audio.h"
#include "host/core/host.h"
#include "host/core/scene.h"

namespace game {

void CorralVoice::OnStart() {
  corrals_.clear();
  // Starting from the present count keeps sheep already counted silent.
  for (SheepsInsideCorral* c : host().scene().FindAll<SheepsInsideCorral>()) corrals_.push_back({c, c->current});
}

void CorralVoice::OnFrame() {
  for (Watched& w : corrals_) {
    SheepsInsideCorral* c = w.corral.get();
    if (!c || c->current == w.count) continue;
    host::EffectOptions o;
    o.volume = volume;
    o.pitchJitter = 0;  // a chime out of tune sounds wrong
    // One sound per change seen, whatever its size: 3 to 5 within a frame chimes once.
    host::Audio::PlayEffect(c->current > w.count ? countedIn : leftPen, o);
    w.count = c->current;
  }
}

}  // namespace game
