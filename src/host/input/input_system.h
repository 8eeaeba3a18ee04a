#pragma once
// The pointer (mouse or first touch), the keys and the game controller, sampled once per frame
// in the input phase. Every source goes through one queue: the back end's window events, a
// played script and injected events (tests, autopilot). Consecutive moves within a frame merge
// into one, and so do the moves of one stick axis, so a session and its replay see the same
// events. A key or button pressed in a frame reads as held in that frame even when it was
// released again before the frame ended, so a quick tap is never lost. Every controller
// plugged in counts as the one gamepad.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/core/math.h"
#include "host/core/system.h"
#include "host/input/input_script.h"

namespace host {

class Host;

class InputSystem : public HostSystem {
 public:
  explicit InputSystem(Host& host);
  ~InputSystem() override;

  // Queued for the next input phase.
  void Push(InputEvent e);

  void PlayScript(InputScript script);
  bool playingScript() const { return script_.has_value(); }
  void StartRecording(std::string path, std::uint64_t seed);
  // Writes the recording; false when nothing was recorded or the file could not be written.
  bool StopRecording();
  bool recording() const { return recording_.has_value(); }

  void Input() override;

  // State after this frame's events.
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const { return held_; }
  bool pointerPressed() const { return pressed_; }
  bool pointerReleased() const { return released_; }
  bool keyHeld(Key k) const { return keys_[static_cast<int>(k)].Held(); }
  bool keyPressed(Key k) const { return keys_[static_cast<int>(k)].pressed; }
  bool keyReleased(Key k) const { return keys_[static_cast<int>(k)].released; }
  bool padHeld(PadButton b) const { return pad_[static_cast<int>(b)].Held(); }
  bool padPressed(PadButton b) const { return pad_[static_cast<int>(b)].pressed; }
  float padAxis(PadAxis a) const { return axes_[static_cast<int>(a)]; }
  // What the keyboard typed this frame (UTF-8).
  const std::string& typedText() const { return typed_; }
  // This frame's events in order, for the UI event system.
  const std::vector<InputEvent>& frameEvents() const { return frameEvents_; }

 private:
  void TakeScriptEvents();
  void Apply(const InputEvent& e);

  Host& host_;
  std::vector<InputEvent> queue_, frameEvents_;
  std::optional<InputScript> script_;
  std::size_t scriptCursor_ = 0;
  std::uint64_t lastScriptFrame_ = 0;
  struct Recording {
    std::string path;
    InputScript script;
  };
  std::optional<Recording> recording_;
  Vec2 pointer_{};
  std::string typed_;
  bool held_ = false, pressed_ = false, released_ = false;
  struct KeyState {
    bool held = false, pressed = false, released = false;
    bool Held() const { return held || pressed; }
  };
  std::array<KeyState, kKeyCount> keys_{};
  std::array<KeyState, kPadButtonCount> pad_{};
  std::array<float, kPadAxisCount> axes_{};
};

}  // namespace host
