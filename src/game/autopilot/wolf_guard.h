#pragma once
// The guard's mind on a wolf level: from what a player sees (the dog, the flock, and each
// wolf's place, heading and pace) it picks where the dog should stand and which way to push
// the stick. A wolf that runs at the flock is met on its way in: the dog goes to the first
// point of the wolf's line it can reach before the wolf does, but never nearer the flock than
// the fold lets it stand; once the wolf is close it runs at the wolf itself, whose way bends
// as the sheep it hunts moves. With no wolf coming it herds: it fetches a sheep that has strayed
// from home (where the flock stood when play began: the fold, if there is one), and otherwise
// waits on its round about home where it is.
#include <vector>

#include "host/core/math.h"

namespace game {

struct SeenWolf {
  host::Vec2 at;
  host::Vec2 heading;  // unit: the way the wolf faces
  float speed = 0;     // as its last steps showed
};

struct GuardParams {
  float round = 4.6f;       // the dog's round about home: clear of a fold's corners
  float farthest = 14.0f;   // it meets wolves no farther out than this: the whole pasture,
                            // since a wolf met early leaves the most time for the next
  float dogSpeed = 4.5f;    // what the dog makes good, a little under its top speed
  float facingFlock = 0.6f;  // cosine: a wolf facing this near the flock's centre runs at it
  float stray = 3.6f;       // a sheep farther than this from home has strayed
  float behind = 1.6f;      // the dog fetches a stray from this far beyond it
  float chase = 3.0f;       // a wolf this near the dog is run at directly
  float gain = 3.0f;        // stick length per unit of distance to the point
  float sideStep = 40.0f;   // degrees: the dog goes round the fold in steps of at most this
};

class WolfGuard {
 public:
  enum class Mode { Guard, Herd, Wait };

  explicit WolfGuard(GuardParams params = {}) : p_(params) {}

  // Where the flock is kept; until set, where the sheep stand at the first Steer.
  void SetHome(host::Vec2 home) {
    home_ = home;
    hasHome_ = true;
  }
  host::Vec2 home() const { return home_; }

  // The stick for this moment (length at most 1).
  host::Vec2 Steer(host::Vec2 dog, const std::vector<host::Vec2>& sheep, const std::vector<SeenWolf>& wolves);

  Mode mode() const { return mode_; }
  host::Vec2 target() const { return target_; }

  // Where the dog meets a wolf coming in from `wolf` at home `centre`.
  host::Vec2 MeetingPoint(host::Vec2 dog, host::Vec2 centre, const SeenWolf& wolf) const;

 private:
  // How far the dog runs from `from` to `to`, round the fold where it stands between.
  float WayLength(host::Vec2 from, host::Vec2 centre, host::Vec2 to) const;
  // The next point on the way to `to` that does not cut through the fold.
  host::Vec2 RoundTheFold(host::Vec2 dog, host::Vec2 centre, host::Vec2 to) const;

  GuardParams p_;
  Mode mode_ = Mode::Wait;
  host::Vec2 target_{};
  host::Vec2 home_{};
  bool hasHome_ = false;
};

}  // namespace game
