#pragma once
// The keys that pause and resume: Escape (the phone's back key), Menu and the gamepad's Start.
// Held, they ask for the pause screen in every frame; pressed afresh while it is shown, they
// ask to hide it, and the press that resumed asks nothing more until it is let go.
namespace game {

class PauseKeys {
 public:
  enum class Action { None, Pause, Resume };
  // Once a frame, with whether the pause screen is shown now.
  Action Read(bool pauseShown);

 private:
  bool waitForRelease_ = false;
};

}  // namespace game
