#pragma once
// The autopilot's hand outside play, for a run through the whole campaign: it presses what a
// player presses between levels, by tapping the button on the screen. It reads only what the
// screen shows: the buttons in view and what their labels say, and whether a narration window
// is up. In order: OK on a notice, Resume when paused, Retry after a loss, Next level after a
// win, a story's Continue; taps through a narration; on the main menu New game the first time,
// Continue after that, and nothing once the menu shows the campaign finished. A level not won
// in four minutes is started again (Escape, then Repeat), as a stuck player would.
#include <string>

#include "host/core/host.h"
#include "host/core/math.h"

namespace game {

class MenuHand {
 public:
  // One frame. `playing`: the shepherd has the level in hand, so only a pause is answered.
  // True while the hand is busy (a tap down, or waiting for the screen to settle).
  bool Act(host::Host& host, bool playing);
  void OnSceneLoaded();
  // The main menu showed the finished campaign: the run is over.
  bool done() const { return done_; }

 private:
  void Tap(host::Vec2 at, const std::string& what);
  bool tapDown_ = false;
  host::Vec2 at_{};
  int settle_ = 0;      // frames the screen has looked the same; presses wait for it to settle
  std::string seen_;    // what the last frame offered to press
  std::string lastPress_;
  bool newGameDone_ = false;
  bool restarting_ = false;  // gave up on the level: Repeat on the pause screen
  bool done_ = false;
};

}  // namespace game
